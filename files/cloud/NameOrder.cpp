#include "files/cloud/NameOrder.h"

#include <cstdint>
#include <vector>

namespace name_order {
namespace {

constexpr int kSpanish = 2;

// The weights of one letter at the three strengths.
struct Weights {
    std::uint32_t primary;
    std::uint8_t accent;
    std::uint8_t upper;
};

// The next code point of a UTF-8 text; a byte that starts no valid sequence stands for itself.
char32_t next_code_point(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length <= 1 || at + length > text.size()) {
        ++at;
        return lead;
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return lead;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
}

// The Latin-1 letters from U+00C0 on: their base letter (upper case) and accent; "*" marks the
// two signs among them (× and ÷).
constexpr char kBase[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO*OUUUUYTY";
constexpr std::uint8_t kAccent[] = {1, 2, 3, 4, 5, 6, 7, 1, 1, 2, 3, 5, 1, 2, 3, 5, 1, 4, 1, 2, 3, 4, 5, 0, 6, 1, 2, 3, 5, 2, 1, 1,
                                    1, 2, 3, 4, 5, 6, 7, 1, 1, 2, 3, 5, 1, 2, 3, 5, 1, 4, 1, 2, 3, 4, 5, 0, 6, 1, 2, 3, 5, 2, 1, 5};

// Marks and blanks, then digits, then letters, then everything beyond Latin-1 by its value.
constexpr std::uint32_t kDigits = 0x100, kLetters = 0x200, kBeyond = 0x10000;

Weights weigh(char32_t code, int language) {
    if (code >= '0' && code <= '9') return {kDigits + code, 0, 0};
    if (code >= 'a' && code <= 'z') return {kLetters + 2 * (code - 'a'), 0, 0};
    if (code >= 'A' && code <= 'Z') return {kLetters + 2 * (code - 'A'), 0, 1};
    if (code >= 0xC0 && code <= 0xFF && kBase[code - 0xC0] != '*') {
        const char base = kBase[code - 0xC0];
        const bool upper = code < 0xDF;
        // ñ sorts after every n in Spanish: its own letter, one step after n.
        if (language == kSpanish && base == 'N') return {kLetters + 2 * ('N' - 'A') + 1, 0, upper};
        return {kLetters + 2 * static_cast<std::uint32_t>(base - 'A'), kAccent[code - 0xC0], upper};
    }
    if (code < 0x100) return {code, 0, 0};
    return {kBeyond + code, 0, 0};
}

std::vector<Weights> weights_of(std::string_view text, int language) {
    std::vector<Weights> out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) out.push_back(weigh(next_code_point(text, at), language));
    return out;
}

// -1, 0 or 1 as a is before, level with or after b at one strength.
template <class Key>
int compare_by(const std::vector<Weights>& a, const std::vector<Weights>& b, Key key) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (key(a[i]) != key(b[i])) return key(a[i]) < key(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

bool before(std::string_view a, std::string_view b, int language) {
    const std::vector<Weights> x = weights_of(a, language), y = weights_of(b, language);
    if (int order = compare_by(x, y, [](const Weights& w) { return w.primary; })) return order < 0;
    if (int order = compare_by(x, y, [](const Weights& w) { return w.accent; })) return order < 0;
    if (int order = compare_by(x, y, [](const Weights& w) { return w.upper; })) return order < 0;
    return a < b;
}

}  // namespace name_order
