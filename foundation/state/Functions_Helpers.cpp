// Port labels and sketch constants, the port-configuration text, translation lookups and numbers
// written and read with "." whatever the user's regional settings.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/InvariantNumber.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

// Upper case for ASCII and the accented letters of the program's languages (Latin-1 range).
std::string upper_text(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // ASCII letters sit 32 apart between the cases, so "a" (97) becomes "A" (65). The test is
        // on the byte itself, so the user's regional settings play no part.
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00E0..U+00FE lower -> U+00C0..U+00DE upper, except the division sign U+00F7.
            const auto next = static_cast<unsigned char>(text[i + 1]);
            out += text[i];
            // The second byte carries the letter: "é" is C3 A9, and A9 less 20 hexadecimal is 89,
            // which gives C3 89, "É". Bytes outside the range stay as they are, so "ß" (C3 9F) and
            // "ÿ" (C3 BF) are kept.
            out += static_cast<char>(next >= 0xA0 && next <= 0xBE && next != 0xB7 ? next - 0x20 : next);
            // The second byte is already written, so it is stepped over here; otherwise the next
            // round would add it again.
            ++i;
        } else {
            // Other bytes pass unchanged, among them a C3 that ends the text and the bytes of
            // longer UTF-8 sequences. The result therefore has as many bytes as the input.
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// The match is exact and case-sensitive, so "a" is not port "A". An unknown port gives the four
// letters NULL as text, not an empty string. The numbers do not run in step: port "3" is LED2 and
// port "2" is SENSOR1.
std::string Functions::Return_Port_String(const std::string& port) {
    if (port == "1") return "LED1";
    if (port == "3") return "LED2";
    if (port == "2") return "SENSOR1";
    if (port == "4") return "SENSOR2";
    if (port == "A") return "MOTORA";
    if (port == "B") return "MOTORB";
    if (port == "C") return "MOTORC";
    return "NULL";
}

// The list of ports is tested before joining, so "A" gives "PORTA" while an empty or unknown label
// gives "NULL" instead of a made-up constant such as "PORT9".
std::string Functions::Return_Port_String_Port(const std::string& port) {
    if (port == "1" || port == "2" || port == "3" || port == "4" || port == "A" || port == "B" || port == "C")
        return "PORT" + port;
    return "NULL";
}

// Only OFF, in whatever letter case, gives "false"; empty text and unknown words give "true". The
// word must already be English, because no translation lookup happens here.
std::string Functions::Return_Led_State_String(const std::string& state) {
    return upper_text(state) == "OFF" ? "false" : "true";
}

// The -1 that Return_Port_Index gives for an unknown port can be passed straight in and yields
// "100".
std::string Functions::Find_IR_Threshold(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= ir_thresholds.size()) return "100";
    return ir_thresholds[static_cast<std::size_t>(position)];
}

// Builds the inside of an array initialiser and its closing "};", so the text written before it
// must open the brace. Without a port panel, or with a panel that has no slots, the result is
// empty and has no closing brace either.
std::string Functions::Return_Slots_Array() const {
    const Panel_Animation* panels = Panel_Animation::Instance;
    engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    if (!slots) return "";
    const BoardFlags* board = BoardFlags::Current;
    // With no current board the flag is false, and the thresholds are then taken by plain
    // position.
    const bool dorv = board && board->_isDorv;
    const std::size_t count = slots->child_count();
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        // The pairs are written in the order of i, while slot_index says which child of the panel
        // is read. The threshold lookup below goes by i as well, so the two must not be swapped.
        const std::size_t slot_index = port_panel_slot(i);
        const SimulatorBlock_DragHandler* block = nullptr;
        // The mapped index can differ from i, so it is checked against the count again; a position
        // that maps past the last slot is written as empty.
        if (slot_index < count) {
            engine::SceneObject& slot = slots->child(slot_index);
            // Only the slot's first child is looked at. If it lacks the component, block stays
            // null and the slot counts as empty.
            if (slot.child_count() > 0) block = slot.child(0).get_component<SimulatorBlock_DragHandler>();
        }
        // Every slot writes one pair, so the array always holds the two entries per slot it is
        // declared with; kinds the controller library has no constant for count as empty.
        std::string entry = "EMPTY,  0";
        if (block) {
            switch (block->blockID) {
                case SimulatorBlock_ID::Led: entry = "LED,  0"; break;
                case SimulatorBlock_ID::Motor: entry = "MOTOR,  0"; break;
                case SimulatorBlock_ID::SimpleTouchSensor: entry = "TOUCH,  0"; break;
                case SimulatorBlock_ID::IRObject: {
                    // The DORV's panel names its slots; the threshold list is in configuration order.
                    int threshold = static_cast<int>(i);
                    if (dorv && i < port_order::dorv_panel.size())
                        threshold = port_order::configuration_index(port_order::dorv_panel[i]);
                    // This is the one kind whose second entry comes from the user's settings: a
                    // stored "250" gives "IR_OBSTACLE,  250".
                    entry = "IR_OBSTACLE,  " + Find_IR_Threshold(threshold);
                    break;
                }
                case SimulatorBlock_ID::IRLine: entry = "IR_LINE,  0"; break;
                case SimulatorBlock_ID::Servo180: entry = "SERVO,  90"; break;
                case SimulatorBlock_ID::Servo360: entry = "SERVO360,  0"; break;
                case SimulatorBlock_ID::ColorSensor: entry = "COLOUR,  1"; break;
                case SimulatorBlock_ID::Ultrasonic: entry = "ULTRASONIC,  0"; break;
                // Both kinds are written with the same constant, so the sketch cannot tell them
                // apart by this array.
                case SimulatorBlock_ID::MPU6050:
                case SimulatorBlock_ID::Compass: entry = "MPU6050,  0"; break;
                default: break;
            }
        }
        out += entry;
        // A comma follows each pair but the last, which closes the array. Two slots, a LED and an
        // empty one, give "LED,  0," then a new line with "EMPTY,  0};".
        out += i + 1 < count ? ",\n\t\t\t\t\t\t\t   " : "};\n";
    }
    return out;
}

bool Functions::Check_If_Anything_In_Slots() const {
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    if (!slots) return false;
    for (const engine::SceneObject* slot : slots->children())
        if (port_panel::block_in(*slot)) return true;
    return false;
}

bool Functions::Check_If_Ultrasonic_In_Slots() const {
    const Panel_Animation* panels = Panel_Animation::Instance;
    engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    if (!slots) return false;
    for (engine::SceneObject* slot : slots->children())
        if (slot->child_count() > 0)
            if (auto* block = slot->child(0).get_component<SimulatorBlock_DragHandler>();
                block && block->blockID == SimulatorBlock_ID::Ultrasonic)
                return true;
    return false;
}

namespace {

// The phrases by their words in capitals, for the word lookups of every block and listing line:
// the first phrase whose English word it is, and the last that holds it in any language. Made
// again when the phrases change.
struct WordIndex {
    // Starts with all bits set so that a store whose version is still 0 does not match the empty
    // index, and the first lookup builds it.
    std::uint64_t version = ~std::uint64_t{0};
    // The values are positions in the store's phrase list, not copies, so they hold only for the
    // version above.
    std::unordered_map<std::string, std::size_t> english_first;
    std::unordered_map<std::string, std::size_t> any_last;
};

// One index serves every lookup and is rebuilt in place, so the returned reference shows the new
// content after a rebuild. Positions taken from it should not be kept between calls.
const WordIndex& word_index() {
    static WordIndex index;
    const PhraseStore& store = PhraseStore::instance();
    if (index.version == store.version()) return index;
    index.version = store.version();
    index.english_first.clear();
    index.any_last.clear();
    const std::vector<Phrase>& phrases = store.Phrases();
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        // A phrase without translations has no English word at position 0. Skipping it here is
        // what lets Get_English_Word read Translations[0] without a test.
        if (phrases[i].Translations.empty()) continue;
        // try_emplace keeps an existing entry while the assignment below overwrites it. If phrases
        // 3 and 8 are both "Open" in English, english_first holds 3 and any_last holds 8.
        index.english_first.try_emplace(upper_text(phrases[i].Translations[0]), i);
        for (const std::string& translation : phrases[i].Translations) index.any_last[upper_text(translation)] = i;
    }
    return index;
}

}  // namespace

// A word that is found comes back in capitals, but an unknown word comes back exactly as given, so
// a caller that compares the result must allow for both.
std::string Functions::Get_English_Word(const std::string& word) {
    // The last phrase holding the word in any language wins.
    const WordIndex& index = word_index();
    const auto found = index.any_last.find(upper_text(word));
    if (found == index.any_last.end()) return word;
    return upper_text(PhraseStore::instance().Phrases()[found->second].Translations[0]);
}

// Searches by the English word only; a word already in another language is returned unchanged
// unless it is also some phrase's English word. A match has the store's spelling and letter case.
std::string Functions::Translate_Word(const std::string& word) {
    const WordIndex& index = word_index();
    const auto found = index.english_first.find(upper_text(word));
    if (found == index.english_first.end()) return word;
    const auto language = static_cast<std::size_t>(PhraseStore::current_language());
    const Phrase& phrase = PhraseStore::instance().Phrases()[found->second];
    // The language's number is the position in the translations, English being 0. A phrase not yet
    // translated that far gives back the word passed in.
    return language < phrase.Translations.size() ? phrase.Translations[language] : word;
}

std::optional<std::string> Functions::GetStringFromAsciiHex(const std::string& hex) {
    // An even length is settled first because the loop reads two characters at a time. Empty text
    // passes and gives an empty string, not a missing value.
    if (hex.size() % 2 != 0) {
        engine::Log::error("Erro input");
        return std::nullopt;
    }
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]), low = digit(hex[i + 1]);
        // One bad digit drops the bytes already decoded, so a caller gets the whole text or
        // nothing.
        if (high < 0 || low < 0) {
            engine::Log::error("Erro input");
            return std::nullopt;
        }
        // "4F" is 4 * 16 + 15 = 79, the letter "O", so "4F4B" gives "OK".
        out += static_cast<char>(high * 16 + low);
    }
    return out;
}

std::string Functions::ToStringCult(int value) { return InvariantNumber::format(value); }
std::string Functions::ToStringCult(float value) { return InvariantNumber::format(value); }

float Functions::FloatParse(const std::string& text) {
    const double value = InvariantNumber::parse(text);
    // The range is checked while the number is still a double, because converting a value beyond
    // float's range is undefined. A value of 1e39 is refused here, the largest float being about
    // 3.4e38.
    if (std::abs(value) > std::numeric_limits<float>::max()) throw std::out_of_range("Number out of range: " + text);
    return static_cast<float>(value);
}

int Functions::IntParse(const std::string& text) { return InvariantNumber::parse_int(text); }
