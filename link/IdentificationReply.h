#pragma once
// What a serial port answered to the identification request, judged against the edition chosen
// in the main menu. A CRC-valid frame whose payload names a QVT board is read by its name alone;
// only a reply that is not such a frame is taken as the screen module asking for an update
// (a byte 0xAA), so a board whose header, length or CRC happens to hold 0xAA is still found.
#include <cstdint>
#include <span>
#include <string>

#include "foundation/state/BoardFlags.h"

struct IdentificationReply {
    enum class Outcome { ScreenUpdate, Connected, WrongBoard, NotController };

    Outcome outcome = Outcome::NotController;
    // Manager.Device_Connected_Type of a connected board: 0 the 8 MHz family, 1 the Sarvento board.
    int device_type = -1;
    // The board is a ZORVINO (DORV or KALMO edition): its gamepad drives one motor pair.
    bool zorvino = false;
    // The reply as characters, for the log.
    std::string text;

    static IdentificationReply judge(std::span<const std::uint8_t> reply, const BoardFlags& edition);
    // The Wi-Fi rule: every QVT board is accepted whatever the edition, its type read from its name
    // (device_type -1 when the name gives none, which leaves the type as it was); a board on its
    // own access point has no screen module to recover.
    static IdentificationReply judge_any_edition(std::span<const std::uint8_t> reply);
};
