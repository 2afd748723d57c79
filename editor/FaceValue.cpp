#include "editor/FaceValue.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;

namespace {

// The words' own object and their control (its parent) are both on; the panel itself may be shut.
bool switched_on(const ui::Text& words) {
    const engine::SceneObject& object = words.object();
    return object.active_self() && (!object.parent() || object.parent()->active_self());
}

}  // namespace

void FaceValue::refresh() {
    auto* label = object().get_component<ui::Text>();
    if (!label) return;
    for (const auto& source : sources)
        if (const ui::Text* words = source.get(); words && switched_on(*words)) {
            const std::string& value = words->text();
            label->set_text(value.empty() ? std::string() : value + unit);
            return;
        }
    label->set_text("");
}

void FaceValue::refresh_all(engine::SceneObject& block) {
    for (FaceValue* face : block.get_components_in_children<FaceValue>(true)) face->refresh();
}

void FaceValue::on_startup() {
    stop_listening();
    for (const auto& source : sources)
        if (ui::Text* text = source.get())
            listened_.push_back({text, text->on_text_changed.add([this](const std::string&) { refresh(); })});
    refresh();
}

void FaceValue::on_destroy() { stop_listening(); }

void FaceValue::stop_listening() {
    for (const Listened& listened : listened_)
        if (ui::Text* text = listened.text.get()) text->on_text_changed.remove(listened.id);
    listened_.clear();
}

void FaceValue::remap_references(const engine::CloneMap& map) {
    for (auto& source : sources) source = map.map(source);
    // A copy listens to its own block's controls once it starts.
    listened_.clear();
}
