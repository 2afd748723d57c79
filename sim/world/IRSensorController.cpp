/*
 * Decides each frame whether the surface ahead reflects, and shows the answer as a tint and the
 * ray as a line. While the player page shows and no manual trigger holds the reading, on_frame
 * casts a ray of the accepted range and judges the hit by its picture's pixel, or as reflecting
 * when it has no picture. show_threshold serves the range label and does not touch the reading.
 */
#include "IRSensorController.h"

#include <charconv>
#include <cstdio>

#include "RobotManager.h"
#include "engine/world/Picture.h"
#include "engine/world/TextMesh.h"

using engine::Color;

namespace {
// The pending range as typed, or the accepted one when it is not a number.
float shown_range(const std::string& typed, float accepted) {
    // from_chars leaves value alone when no number can be read, so the accepted range survives bad
    // input; "2.5x" still gives 2.5.
    float value = accepted;
    if (!typed.empty()) std::from_chars(typed.data(), typed.data() + typed.size(), value);
    return value;
}
}  // namespace

void IRSensorController::Set_IsSensed(bool value) {
    isSensed = value ? 1 : 0;
    tint(value ? Color::green() : Color::red());
}

void IRSensorController::show_threshold(bool show) {
    if (IRThresholdTextMesh) {
        IRThresholdTextMesh->set_active(show);
        char text[32];
        std::snprintf(text, sizeof text, "%g", IR_Threshold);
        if (auto* label = IRThresholdTextMesh->get_component<engine::world::TextMesh>()) label->text = text;
    }
    EnableLineRenderer(show);
}

void IRSensorController::on_frame() {
    if (!lineRender) return;
    const bool showing = RobotManager::player_page_showing();
    if (!manually_triggered()) {
        // The line previews the range being typed, while the cast below uses the accepted one: 1 *
        // 3 = 3 units by default.
        lineRender->set_position(1, {0, 0, shown_range(PreferredIR_Threshold, IR_Threshold) * unitRatio});
        if (showing) {
            auto hit = cast(ray().world_position(), IR_Threshold * unitRatio);
            if (!hit) {
                Set_IsSensed(false);
            } else {
                lineRender->set_position(1, ahead_of_sensor(hit->point));
                if (const auto* picture = surface_picture(*hit)) {
                    // A picture that cannot be read leaves the reading as it was.
                    if (picture->readable()) {
                        const Color pixel = picture->pixel_at(hit->texture_coord);
                        // Reflects when alpha is 0, or when red and green are both exactly 1; blue
                        // is not tested.
                        Set_IsSensed(!(pixel.a != 0 && !(pixel.r == 1 && pixel.g == 1)));
                    }
                } else {
                    Set_IsSensed(true);
                }
            }
        }
    }
    if (showing) EnableLineRenderer(visual_feedback());
}
