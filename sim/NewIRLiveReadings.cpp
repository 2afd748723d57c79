/*
 * Offers a three-step sensitivity slider for an IR sensor on an ESP32 port and keeps it in step
 * with the controller. A move of the slider runs UpdateSensitivity, which shows the level, stores
 * its byte in the port data and raises the write event. In the other direction, each analysed
 * batch of live data runs SetSliderValue, which compares the reported byte with sensitivityValue
 * and either moves the slider or sends the level again. Data byte 0 of the port carries the wanted
 * level, byte 1 the reported one.
 */
#include "sim/NewIRLiveReadings.h"

#include <array>

#include "foundation/services/ESP32Manager.h"
#include "foundation/state/EventManager.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using engine::ui::Color;

// One slider step: how much of the icon is filled, the phrase shown, and the byte written to the
// port.
struct Level {
    float fill;
    const char* text;
    std::uint8_t sent;
};
// Slider values 1 to 3.
constexpr std::array<Level, 3> levels{{{0.318f, "LOW", 20}, {0.615f, "MEDIUM", 60}, {1.0f, "HIGH", 100}}};

SceneObject& part(const std::string& name, SceneObject& parent, engine::Vec2 at, engine::Vec2 size, Color colour) {
    SceneObject& object = engine::ui::create_ui_object(name, &parent);
    engine::ui::rect_of(object).place_at(at, size);
    auto& image = object.add_component<engine::ui::Image>();
    image.set_color(colour);
    return object;
}

}  // namespace

// Builds the whole control under the slot and returns it inactive. The caller has to give it a
// portID within the port range, and until the holder is activated it does not listen to live data.
NewIRLiveReadings& NewIRLiveReadings::build(SceneObject& slot) {
    SceneObject& holder = part("ESP32_IR", slot, {190, 2}, {68, 38}, Color::clear());
    auto& control = holder.add_component<NewIRLiveReadings>();
    SceneObject& icon = part("Icon", holder, {0, 2}, {68, 4}, Color::rgba8(46, 160, 67));
    control.SensitivityIcon = icon.get_component<engine::ui::Image>();
    // Only a filled image is cut off by its fill amount, which is how the bar's length shows the
    // level.
    control.SensitivityIcon->set_type(engine::ui::ImageType::Filled);
    control.SensitivityIcon->set_fill_method(engine::ui::FillMethod::Horizontal);
    SceneObject& caption = engine::ui::create_ui_object("Text", &holder);
    engine::ui::rect_of(caption).place_at({0, 6}, {68, 16});
    control.SensitivityText = &caption.add_component<engine::ui::Text>();
    control.SensitivityText->set_font_size(12);
    control.SensitivityText->set_color(Color::rgba8(30, 40, 50));
    control.SensitivityText->set_alignment(engine::ui::TextAnchor::MiddleCenter);
    control.SensitivityText->set_raycast_target(false);
    SceneObject& track = part("Slider", holder, {4, 24}, {60, 10}, Color::rgba8(180, 190, 200));
    SceneObject& fill = part("Fill", track, {0, 0}, {0, 0}, Color::rgba8(21, 101, 192));
    SceneObject& handle = part("Handle", track, {0, 0}, {10, 4}, Color::rgba8(30, 40, 50));
    engine::ui::rect_of(fill).set_pivot({0.5f, 0.5f});
    engine::ui::rect_of(handle).set_pivot({0.5f, 0.5f});
    auto& slider = track.add_component<engine::ui::Slider>();
    slider.set_min_value(1);
    slider.set_max_value(3);
    slider.set_whole_numbers(true);
    slider.set_fill_rect(&fill);
    slider.set_handle_rect(&handle);
    // Set after the range, so that 2 lies within it, and without notifying, so that building the
    // control writes nothing to the controller. The icon and text are therefore set by hand below,
    // from index 1, the entry for value 2.
    slider.set_value_without_notify(2);
    slider.on_value_changed.add([&control](float) { control.UpdateSensitivity(); });
    control.SensitivitySlider = &slider;
    control.SensitivityIcon->set_fill_amount(levels[1].fill);
    control.SensitivityText->set_text(PhraseStore::instance().text(levels[1].text, levels[1].text));
    holder.set_active(false);
    return control;
}

// The subscription lasts only while the control is enabled: a hidden one ignores live data, and
// showing it again does not leave two handlers.
void NewIRLiveReadings::on_enable() {
    subscriptions_.add(EventManager::OnLiveDataAnalyzedESP32.add([this] { SetSliderValue(); }));
}

void NewIRLiveReadings::on_disable() { subscriptions_.clear(); }

// Slider value 3, for example, picks index 2: a full icon, "HIGH" and byte 100.
void NewIRLiveReadings::UpdateSensitivity() {
    if (!SensitivitySlider) return;
    const int value = static_cast<int>(SensitivitySlider->value());
    // A value outside the three levels keeps the one set before.
    if (value >= 1 && value <= 3) {
        const Level& level = levels[static_cast<std::size_t>(value - 1)];
        sensitivityValue = level.sent;
        if (SensitivityIcon) SensitivityIcon->set_fill_amount(level.fill);
        if (SensitivityText) SensitivityText->set_text(PhraseStore::instance().text(level.text, level.text));
    }
    ESP32Manager* controller = ESP32Manager::instance;
    // The range is tested while portID is still signed; a negative number turned into size_t would
    // become a huge index.
    if (!controller || portID < 0 || portID >= static_cast<int>(esp32_data::PORT_COUNT)) return;
    const auto port = static_cast<std::size_t>(portID);
    // Stored in both the live data and the write data, so the two agree on the wanted level before
    // listeners of the write event run.
    controller->ESP32ReadLiveData.RJPorts[port].dataFromDevice[0] = sensitivityValue;
    controller->ESP32WriteData.RJPorts[port].dataFromDevice[0] = sensitivityValue;
    EventManager::Raise_OnLiveDataWriteESP32();
}

void NewIRLiveReadings::SetSliderValue() {
    const ESP32Manager* controller = ESP32Manager::instance;
    if (!controller || !SensitivitySlider || portID < 0 || portID >= static_cast<int>(esp32_data::PORT_COUNT)) return;
    const std::uint8_t reported = controller->ESP32ReadLiveData.RJPorts[static_cast<std::size_t>(portID)].dataFromDevice[1];
    // Agreement ends the exchange here; without this return every batch of live data would cause
    // another write.
    if (reported == sensitivityValue) return;
    // Bytes other than 20 and 100 count as the middle step. If 60 is set and 100 is reported, the
    // slider moves to 3 and its listener sends 100; if 35 is reported, the slider already stands
    // at 2 and 60 is sent again.
    const float wanted = reported == 20 ? 1.0f : reported == 100 ? 3.0f : 2.0f;
    // Without a change the slider raises nothing: the level is sent back here.
    if (SensitivitySlider->value() == wanted) UpdateSensitivity();
    else SensitivitySlider->set_value(wanted);
}
