/*
 * Works out which board answered by looking for known words in the reply. The payload of a
 * CRC-valid frame is tried first; if it names no QVT board, a 0xAA byte anywhere decides for a
 * screen update, and otherwise the whole reply is read as plain text. Both name routes end in
 * by_name, which weighs the word found against the edition flags.
 */
#include "IdentificationReply.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "Crc_Calculation.h"

namespace {

std::string upper_ascii(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (std::uint8_t b : bytes) {
        // Zero bytes are dropped so that they cannot split a word: Q, 0, V, T still reads as
        // "QVT".
        if (b == 0) continue;
        text.push_back(b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : static_cast<char>(b));
    }
    return text;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// The payload of the first CRC-valid frame in the reply.
std::optional<std::span<const std::uint8_t>> first_good_payload(std::span<const std::uint8_t> reply) {
    // Ten bytes are the smallest frame: 8 of header and 2 of CRC around an empty payload. Adding
    // to start, not subtracting from the size, keeps a reply shorter than 10 from wrapping.
    for (std::size_t start = 0; start + 10 <= reply.size(); ++start) {
        if (reply[start] != 0x2A || reply[start + 1] != 0x2A) continue;
        // Low byte first: 0x05 then 0x01 gives 5 + 256 = 261.
        const std::size_t length = reply[start + 6] | (reply[start + 7] << 8);
        // A length reaching past the end may come from a chance 2A 2A, so the search moves on to
        // the next start.
        if (start + 10 + length > reply.size()) continue;
        if (Crc_Calculation::Crc16_check_known(reply.subspan(start, 10 + length))) return reply.subspan(start + 8, length);
    }
    return std::nullopt;
}

IdentificationReply by_name(std::string text, const BoardFlags& edition) {
    using Outcome = IdentificationReply::Outcome;
    IdentificationReply r;
    r.text = std::move(text);
    // Without "QVT" the outcome stays NotController, with the text kept.
    if (!contains(r.text, "QVT")) return r;
    r.outcome = Outcome::WrongBoard;
    // The first word found decides, even when the edition does not match it.
    if (contains(r.text, "ZORVINO")) {
        if (edition._isDorv || edition._isKalmo) r = {Outcome::Connected, 0, true, r.text};
    } else if (contains(r.text, "SARVENTO")) {
        if (edition._isSarvento) r = {Outcome::Connected, 1, false, r.text};
    } else if (contains(r.text, "VEKA")) {
        if (edition._isVeka) r = {Outcome::Connected, 0, false, r.text};
    }
    return r;
}

}  // namespace

IdentificationReply IdentificationReply::judge(std::span<const std::uint8_t> reply, const BoardFlags& edition) {
    if (auto payload = first_good_payload(reply)) {
        std::string name = upper_ascii(*payload);
        if (contains(name, "QVT")) return by_name(std::move(name), edition);
    }
    if (std::find(reply.begin(), reply.end(), std::uint8_t{0xAA}) != reply.end()) {
        IdentificationReply r;
        r.outcome = Outcome::ScreenUpdate;
        r.text = upper_ascii(reply);
        return r;
    }
    return by_name(upper_ascii(reply), edition);
}
