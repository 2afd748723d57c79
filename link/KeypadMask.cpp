/*
 * Builds a keypad mask, wraps it in a frame and sends it over the link that is connected. with_key
 * returns a changed copy, so a caller has to keep the result; send then converts the mask and
 * picks USB, Wi-Fi or Bluetooth in that order. The gamepad lookup supplies the positions to feed
 * to with_key.
 */
#include "KeypadMask.h"

#include <cstdio>

#include "LinkRequests.h"
#include "Manager.h"
#include "UsbSerialLink.h"
#include "WifiTcpLink.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/Functions.h"

namespace keypad_mask {

std::string with_key(const std::string& mask, int position, bool down) {
    if (position < 0 || position > 15 || mask.size() != 16) return mask;
    std::string next = mask;
    // Characters run from bit 15 down, so position 5 is character 10 and alone gives
    // "0000000000100000", or "0020" in hex.
    next[static_cast<std::size_t>(15 - position)] = down ? '1' : '0';
    return next;
}

std::string BinaryStringToHexString(const std::string& mask) {
    std::string hex;
    // Each full group of eight characters becomes one byte. Leftover characters are dropped, so
    // the mask needs its sixteen to give both data bytes.
    for (std::size_t group = 0; group + 8 <= mask.size(); group += 8) {
        unsigned value = 0;
        for (std::size_t i = group; i < group + 8; ++i) value = value << 1 | (mask[i] == '1' ? 1u : 0u);
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", value);
        hex += digits;
    }
    return hex;
}

std::string frame_text(int address, const std::string& mask) {
    // The "0" before the address makes it two digits, which holds for addresses 0 to 9. The length
    // 0200 is 2 with its low byte first: address 2 with mask bits 0020 gives
    // "2A2A02004C0002000020".
    return std::string("2A2A0") + std::to_string(address) + "004C000200" + BinaryStringToHexString(mask);
}

void send(const std::string& mask) {
    const Functions* shared = Functions::Instance;
    Manager* hub = Manager::Instance;
    if (!shared || !hub) return;
    // The connected flag settles the branch: if USB is flagged but has no current link object,
    // nothing goes out and Wi-Fi is not tried. Send_hex gets a port or a socket, with null for the
    // other.
    if (shared->isConnected_USB()) {
        if (UsbSerialLink* usb = UsbSerialLink::Current())
            hub->Send_hex(frame_text(LinkRequests::ADDRESS_USB, mask), usb->Serial_Port(), nullptr);
    } else if (shared->isConnected_WIFI()) {
        if (WifiTcpLink* wifi = WifiTcpLink::Current())
            hub->Send_hex(frame_text(LinkRequests::ADDRESS_WIFI, mask), nullptr, wifi->Socket());
    } else if (shared->isConnected_BT()) {
        // Bluetooth takes the command and data without the header that frame_text adds.
        if (Bluetooth_Manager* bluetooth = Bluetooth_Manager::Instance) bluetooth->Send_hex_Via_BT("4C" + BinaryStringToHexString(mask));
    }
}

std::pair<int, int> Get_GamepadPositions_ByDirection(const std::string& direction, const std::string& pair,
                                                     const BoardFlags& board) {
    struct Row {
        const char* direction;
        std::pair<int, int> dorv, ab, ac, bc;
    };
    static const Row rows[] = {
        {"FORWARD", {0, 3}, {0, 4}, {0, 5}, {1, 5}},
        {"BACKWARD", {2, 1}, {3, 1}, {3, 2}, {4, 2}},
        {"RIGHT", {2, 3}, {3, 4}, {3, 5}, {4, 5}},
        {"LEFT", {0, 1}, {0, 1}, {0, 2}, {1, 2}},
    };
    for (const Row& row : rows) {
        if (direction != row.direction) continue;
        // Checked before the pair text, so a Dorv board gets its keys whatever pair is passed.
        if (board._isDorv) return row.dorv;
        if (!board._isVeka && !board._isSarvento) return {0, 0};
        if (pair == "A-B") return row.ab;
        if (pair == "A-C") return row.ac;
        if (pair == "B-C") return row.bc;
        return {0, 0};
    }
    return {0, 0};
}

}  // namespace keypad_mask
