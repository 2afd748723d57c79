/*
 * Parses a semicolon-separated table into word records and fills interface texts from them.
 * Load_Text_File hands the file's whole content to Read_Table, and Apply_Language then looks up
 * the name of each listed object in the column that lang_shortcut selects. The table has to be
 * read before it is applied, because a lookup without a match gives an empty text.
 */
#include "foundation/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

Localization* Localization::Instance = nullptr;

namespace {

// Empty pieces are kept, so "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
// For the last piece end is npos, and substr cuts the oversized length down to what is left.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

// The field is cleared as soon as the object goes, so a reloaded scene starts its own.
void Localization::on_destroy() {
    // A duplicate removed in on_startup must not clear the pointer to the first component.
    if (Instance == this) Instance = nullptr;
}

void Localization::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy_immediate(object());
        return;
    }
    Instance = this;
}

void Localization::Load_Text_File() {
    const auto path = engine::Paths::streaming_assets() / "XML" / "Languages.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::warning("No language table at " + path.string());
        return;
    }
    Read_Table(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

void Localization::Read_Table(const std::string& text) {
    const auto lines = split(text, '\n');
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string line = lines[i];
        // A table saved with Windows line ends must not leave "\r" in the Spanish texts.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto fields = split(line, ';');
        if (fields.size() < 4) {
            engine::Log::warning("Language table line " + std::to_string(i + 1) + " has fewer than four fields: " + line);
            continue;
        }
        words.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
}

// The first line with the key wins. A language outside 0 to 2 matches no column, so the search
// runs to the end and gives "".
std::string Localization::Find_Language_Value(const std::string& key) const {
    for (const Word& word : words) {
        if (word.key != key) continue;
        switch (lang_shortcut) {
            case 0: return word.value_en;
            case 1: return word.value_po;
            case 2: return word.value_es;
            default: break;  // no such column: look on
        }
    }
    return "";
}

void Localization::Apply_Language() {
    for (const auto& ref : allUIText)
        if (engine::SceneObject* target = ref.get())
            if (auto* text = target->get_component<engine::ui::Text>()) text->set_text(Find_Language_Value(target->name()));
}

void Localization::Change_Language(int val) {
    lang_shortcut = val;
    engine::Settings::set_int("lang", val);
    engine::Settings::save();
    // The reload comes last because it replaces the scene, and this component with it.
    Apply_Language();
    engine::Scenes::reload_active();
}

void Localization::Change_Language(const engine::SceneObject& child) {
    // Position 2 gives language 1; position 0 would give -1 and is raised to 0.
    Change_Language(std::max(0, child.sibling_index() - 1));
}

void Localization::Change_Language(const engine::Transform& child) {
    if (const engine::SceneObject* object = child.object()) Change_Language(*object);
}

void Localization::Test(const engine::ui::Toggle& toggle) const {
    engine::Log::info(std::to_string(toggle.object().sibling_index()));
}
