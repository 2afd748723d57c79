#pragma once
// The controller's port-readings reply, decoded: port by port the component type the controller
// sees and that component's values, and, in a live reply, the run state of its trailer. The same
// layout, without the trailer, is one row of a log recorded on the controller.
//
// Every decoded live reply is announced on Port_Readings::Decoded with the engine time it was
// decoded at, so the port panel's widgets, the data log and anything else read one table.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Constants.h"
#include "engine/core/HubEvent.h"

// One port's entry of a reply, values as numbers (multi-byte values little-endian).
struct PortReading {
    using Type = Constants::type_values;

    int index = 0;     // position in the reply: 0 to 6, configuration order A, B, C, 1, 3, 2, 4
    std::string port;  // its label
    Type type = Type::NULL_;

    int ledStatus = 0;
    int IRstatus = 0;
    int IRthrshold = 0;
    int touchStatus = 0;
    int ultrasoniDistance = 0;  // centimetres
    // Raw red, green, blue, clear, then the three one-byte components.
    std::array<int, 4> colourRaw{};
    int colourRed = 0, colourGreen = 0, colourBlue = 0;
    // ax, ay, az, gx, gy, gz, temperature, yaw, pitch, roll: signed 16-bit.
    std::array<int, 10> MPU{};
    int servo180pos = 0;
    // A motor state (Constants::motor_states) or any other byte, then the speed; motor or servo 360.
    int direction = 0, speed = 0;

    int heading() const { return MPU[7]; }
    // The components scaled so the largest is near 255, as the widgets and the data log show them.
    std::array<int, 3> scaled_colour() const;
};

struct PortReadingsReply {
    // Entries in reply order; empty ports (type EMPTY) have no entry.
    std::vector<PortReading> ports;
    // The type of each reply position, NULL_ where the reply said nothing.
    std::array<Constants::type_values, 7> arrayOfTypes{};
    // A live reply's trailer state byte: 0 idle, 1 or 2 playing, 3 recording.
    std::optional<std::uint8_t> run_state;
    // Decoding stopped at a type byte with no known value layout; what came before stands.
    bool stopped_at_unknown_type = false;
    // Engine time (seconds) when the reply was decoded.
    double time = 0;

    const PortReading* find(const std::string& port) const;
};

struct Port_Readings {
    static constexpr std::uint8_t TRAILER = 0xFB;

    // Decodes one reply. live: a port-readings reply with its trailer; otherwise a row of a device
    // log, read up to its last port (the fourth on the DORV edition). dorv: the DORV edition's port
    // labels (A, B, 1, 2).
    static PortReadingsReply Decode(std::span<const std::uint8_t> payload, bool live, bool dorv);
    // Port label of a reply position: A, B, C, 1, 3, 2, 4 (A, B, 1, 2 on the DORV edition);
    // "NULL" for anything else.
    static std::string Label(int index, bool dorv);
    // Value bytes of an entry of that type, or nullopt for a type with no known layout.
    static std::optional<std::size_t> Value_Bytes(Constants::type_values type);

    // Every live reply the hub decoded.
    static inline HubEvent<const PortReadingsReply&> Decoded{"Port_Readings_Decoded"};
};
