#include "editor/FaceValue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Ui.h"

namespace ui = engine::ui;

void FaceValue::refresh() {
    auto* label = object().get_component<ui::Text>();
    if (!label || !source) return;
    const std::string& value = source->text();
    const std::string words = value.empty() ? std::string() : value + unit;
    if (largest_size <= 0) largest_size = label->font_size();
    const float measured = ui::TextMeasurer::current().width(words, static_cast<float>(largest_size), label->font_style());
    const float fitting = measured > room && measured > 0 ? std::floor(static_cast<float>(largest_size) * room / measured)
                                                          : static_cast<float>(largest_size);
    label->set_font_size(std::max(1, static_cast<int>(fitting)));
    label->set_text(words);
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
