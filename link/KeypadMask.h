#pragma once
// The keypad state the on-screen keypad and gamepad send to the board: 16 key bits as text of
// '0' and '1', bit 15 first, and the frames that carry it (command 0x4C, high byte first).
#include <string>
#include <utility>

class BoardFlags;

namespace keypad_mask {

inline constexpr const char* ALL_UP = "0000000000000000";

// The mask with bit p set or cleared; positions outside 0 to 15 leave it as it is.
std::string with_key(const std::string& mask, int position, bool down);
// The 16 bits as 4 upper-case hex digits, bits 15 to 8 first.
std::string BinaryStringToHexString(const std::string& mask);
// The frame text without its CRC for the link at that address (2 USB, 1 Wi-Fi).
std::string frame_text(int address, const std::string& mask);

// The two key positions a gamepad direction presses on the board, with the motor pair chosen for
// the VEKA and Sarvento ("A-B", "A-C", "B-C"); 0 and 0 for anything it does not know.
std::pair<int, int> Get_GamepadPositions_ByDirection(const std::string& direction, const std::string& pair,
                                                     const BoardFlags& board);

}  // namespace keypad_mask
