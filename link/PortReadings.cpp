/*
 * Turns the bytes of a port-readings reply or a device-log row into typed values. Decode splits
 * off the live trailer, then walks the entries: a type byte, the value length from Value_Bytes,
 * then read_values to fill the fields. Because the entries carry no length of their own,
 * Value_Bytes and read_values must agree for each type, or later ports are read from the wrong
 * offset. Decode leaves the reply's time at 0 for its caller to fill.
 */
#include "PortReadings.h"

#include <algorithm>

#include "foundation/services/PortOrder.h"

namespace {

using Type = Constants::type_values;

// Low byte first: 0x34, 0x12 gives 0x1234, which is 4660. Two readable bytes must be there, since
// nothing is checked here.
int unsigned16(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }
// The narrowing cast brings the sign back: 0xFF, 0xFF reads as 65535 and becomes -1.
int signed16(const std::uint8_t* bytes) { return static_cast<std::int16_t>(unsigned16(bytes)); }

// Fills the entry's fields from its value bytes (exactly Value_Bytes(type) of them).
void read_values(PortReading& entry, const std::uint8_t* v) {
    switch (entry.type) {
        case Type::LED: entry.ledStatus = v[0]; break;
        case Type::IR_OBSTACLE:
        case Type::IR_LINE:
            entry.IRstatus = v[0];
            entry.IRthrshold = v[1];
            break;
        case Type::TOUCH: entry.touchStatus = v[0]; break;
        case Type::ULTRASONIC: entry.ultrasoniDistance = unsigned16(v); break;
        case Type::COLOUR:
            for (std::size_t i = 0; i < 4; ++i) entry.colourRaw[i] = unsigned16(v + 2 * i);
            entry.colourRed = v[8];
            entry.colourGreen = v[9];
            entry.colourBlue = v[10];
            break;
        case Type::MPU6050:
            for (std::size_t i = 0; i < entry.MPU.size(); ++i) entry.MPU[i] = signed16(v + 2 * i);
            break;
        case Type::SERVO180: entry.servo180pos = v[0]; break;
        case Type::MOTOR:
        case Type::SERVO360:
            entry.direction = v[0];
            entry.speed = v[1];
            break;
        default: break;  // DISCONNECTED: its one byte says nothing
    }
}

}  // namespace

std::array<int, 3> PortReading::scaled_colour() const {
    const int largest = std::max({0, colourRed, colourGreen, colourBlue});
    // Whole-number division: 100, 50, 20 has factor 2 and gives 200, 100, 40, while a largest
    // value above 127 has factor 1 and stays as it is. Black takes factor 0, which avoids dividing
    // by zero.
    const int factor = largest == 0 ? 0 : 255 / largest;
    return {colourRed * factor, colourGreen * factor, colourBlue * factor};
}

const PortReading* PortReadingsReply::find(const std::string& port) const {
    for (const PortReading& entry : ports)
        if (entry.port == port) return &entry;
    return nullptr;
}

std::string Port_Readings::Label(int index, bool dorv) {
    if (index < 0 || index >= static_cast<int>(port_order::count)) return "NULL";
    const auto position = static_cast<std::size_t>(index);
    // The DORV's four ports take the first four positions under its panel's names.
    if (dorv && position < port_order::dorv_panel.size()) return std::string(port_order::dorv_panel[position]);
    return std::string(port_order::configuration[position]);
}

std::optional<std::size_t> Port_Readings::Value_Bytes(Type type) {
    switch (type) {
        case Type::LED:
        case Type::TOUCH:
        case Type::SERVO180:
        case Type::DISCONNECTED: return 1;
        case Type::IR_OBSTACLE:
        case Type::IR_LINE:
        case Type::ULTRASONIC:
        case Type::MOTOR:
        case Type::SERVO360: return 2;
        // Four two-byte raw values and three single bytes.
        case Type::COLOUR: return 11;
        case Type::MPU6050: return 20;
        case Type::EMPTY: return 0;
        default: return std::nullopt;  // LED_PWM and every unknown byte
    }
}

PortReadingsReply Port_Readings::Decode(std::span<const std::uint8_t> payload, bool live, bool dorv) {
    PortReadingsReply reply;
    reply.arrayOfTypes.fill(Type::NULL_);
    std::span<const std::uint8_t> entries = payload;
    if (live) {
        if (payload.size() < 2) return reply;
        // Without the marker in the last byte but one, run_state stays unset and the whole payload
        // is read as entries.
        if (payload[payload.size() - 2] == TRAILER) {
            reply.run_state = payload.back();
            entries = payload.first(payload.size() - 2);
        }
    }
    const int last_port = live ? 7 : (dorv ? 4 : 7);
    std::size_t at = 0;
    for (int index = 0; at < entries.size() && index < last_port; ++index) {
        const auto type = static_cast<Type>(entries[at]);
        const std::optional<std::size_t> size = Value_Bytes(type);
        // The port's type is known even where its values cannot be read (a device log names it).
        reply.arrayOfTypes[static_cast<std::size_t>(index)] = type;
        if (!size) {
            // The rest of the reply cannot be framed without knowing this entry's length.
            reply.stopped_at_unknown_type = true;
            break;
        }
        // Steps past the type byte. The loop condition held before it, so at is at most the size
        // and the subtraction below cannot wrap.
        ++at;
        // An empty port is its type byte alone, so the next byte is already the next port's type.
        if (type == Type::EMPTY) continue;
        if (entries.size() - at < *size) break;  // a cut-off entry shows nothing
        PortReading entry;
        entry.index = index;
        entry.port = Label(index, dorv);
        entry.type = type;
        read_values(entry, entries.data() + at);
        at += *size;
        reply.ports.push_back(std::move(entry));
    }
    return reply;
}
