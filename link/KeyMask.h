#pragma once
// The controller's key mask (command 0x4C): 16 bits, held as text of sixteen '0' and '1' whose
// first character is bit 15. What the on-screen keys and the motor test runs share: the key
// positions a drive direction presses and the frame that sends a mask on the connected link.
#include <string>
#include <utility>

class BoardFlags;

class KeyMask {
public:
    static constexpr const char* RELEASED = "0000000000000000";

    // The two key positions that drive the motor pair ("A-B", "A-C", "B-C") in a direction
    // ("FORWARD", "BACKWARD", "RIGHT", "LEFT"). A Dorv board has one pair and ignores the text; an
    // unknown direction, pair or board gives position 0 twice.
    static std::pair<int, int> Gamepad_Positions(const std::string& direction, const std::string& pair,
                                                 const BoardFlags& board);
    // The mask with the bit of the key position set to on or cleared.
    static void Set_Position(std::string& binary_string, int position, bool on);
    // Four hex digits, high byte first.
    static std::string To_Hex(const std::string& binary_string);
    // Sends the mask on the first connected link (USB, Wi-Fi, Bluetooth); with none, nothing is sent.
    static void Send(const std::string& binary_string);
};
