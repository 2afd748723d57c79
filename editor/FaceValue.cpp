#include "editor/FaceValue.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui = engine::ui;

void FaceValue::refresh() {
    auto* label = object().get_component<ui::Text>();
    if (!label || !source) return;
    const std::string& value = source->text();
    label->set_text(value.empty() ? std::string() : value + unit);
}

void FaceValue::on_startup() {
    stop_listening();
    if (ui::Text* text = source.get()) {
        listened_ = text;
        listener_ = text->on_text_changed.add([this](const std::string&) { refresh(); });
    }
    refresh();
}

void FaceValue::on_destroy() { stop_listening(); }

void FaceValue::stop_listening() {
    if (ui::Text* text = listened_.get()) text->on_text_changed.remove(listener_);
    listened_ = nullptr;
}

void FaceValue::remap_references(const engine::CloneMap& map) {
    source = map.map(source);
    // A copy listens to its own block's control once it starts.
    listened_ = nullptr;
}
