#pragma once
// The program's own small language table ("XML/Languages": a header line, then one
// "key;English;Portuguese;Spanish" line per key) and the language switch, which stores "lang" and
// reloads the scene so that every text is built again in the new language.
#include <string>
#include <vector>

#include "foundation/localization/Word.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Transform;
namespace ui {
class Toggle;
}
}  // namespace engine

class Localization : public engine::Component {
public:
    static Localization* Instance;

    // Text objects filled from the table by Apply_Language, looked up by their object names.
    std::vector<engine::Ref<engine::SceneObject>> allUIText;
    std::vector<Word> words;
    int lang_shortcut = 0;
    engine::Ref<engine::SceneObject> Languages;

    void on_destroy() override;

    void Load_Text_File();
    // Reads a table text into words (appending, as a second load does).
    void Read_Table(const std::string& text);
    std::string Find_Language_Value(const std::string& key) const;
    void Apply_Language();
    void Change_Language(int val);
    // A button of the language row: its position among its siblings minus one (the row's first
    // child is not a language).
    void Change_Language(const engine::Transform& child);
    void Change_Language(const engine::SceneObject& child);
    // Logs the toggle's position among its siblings.
    void Test(const engine::ui::Toggle& toggle) const;

    void on_startup() override;
};
