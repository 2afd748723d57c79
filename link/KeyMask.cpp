/*
 * Finds the keys for a drive direction, edits the mask text and sends it. Set_Position changes the
 * caller's string in place, and Send turns the finished mask into hex digits with To_Hex before
 * choosing a link.
 */
#include "KeyMask.h"

#include <array>
#include <cstdio>

#include "ControllerLink.h"
#include "app/shared/BoardFlags.h"
#include "app/shared/Bluetooth_Manager.h"
#include "app/shared/Functions.h"

namespace {

// One direction with its key pairs: dorv for a Dorv board, the other three for the motor pair
// chosen on a Veka or Sarvento.
struct DirectionRow {
    const char* direction;
    std::pair<int, int> dorv, ab, ac, bc;
};

constexpr std::array<DirectionRow, 4> rows{{
    {"FORWARD", {0, 3}, {0, 4}, {0, 5}, {1, 5}},
    {"BACKWARD", {2, 1}, {3, 1}, {3, 2}, {4, 2}},
    {"RIGHT", {2, 3}, {3, 4}, {3, 5}, {4, 5}},
    {"LEFT", {0, 1}, {0, 1}, {0, 2}, {1, 2}},
}};

}  // namespace

std::pair<int, int> KeyMask::Gamepad_Positions(const std::string& direction, const std::string& pair,
                                               const BoardFlags& board) {
    for (const DirectionRow& row : rows) {
        if (direction != row.direction) continue;
        if (board._isDorv) return row.dorv;
        if (!board._isVeka && !board._isSarvento) break;
        if (pair == "A-B") return row.ab;
        if (pair == "A-C") return row.ac;
        if (pair == "B-C") return row.bc;
        break;
    }
    // No row holds the same position twice, so 0 and 0 cannot be mistaken for a table entry.
    return {0, 0};
}

void KeyMask::Set_Position(std::string& binary_string, int position, bool on) {
    // A bad position or a mask of another length leaves the string untouched, which also keeps the
    // index below in range.
    if (position < 0 || position > 15 || binary_string.size() != 16) return;
    // Bit 0 is the last character: position 3 writes character 12, giving "0000000000001000",
    // which To_Hex turns into "0008".
    binary_string[static_cast<std::size_t>(15 - position)] = on ? '1' : '0';
}

std::string KeyMask::To_Hex(const std::string& binary_string) {
    unsigned value = 0;
    for (char c : binary_string) value = (value << 1) | (c == '1' ? 1u : 0u);
    char text[5];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFF);
    return text;
}

void KeyMask::Send(const std::string& binary_string) {
    const Functions* shared = Functions::Instance;
    if (!shared) return;
    const std::string digits = To_Hex(binary_string);
    // The link's requests add the frame header themselves; Bluetooth is given just the command and
    // the digits, such as "4C0008".
    if (ControllerLink* link = ControllerLink::Active()) link->Requests().send(0x4C, digits);
    else if (shared->isConnected_BT() && Bluetooth_Manager::Instance) Bluetooth_Manager::Instance->Send_hex_Via_BT("4C" + digits);
}
