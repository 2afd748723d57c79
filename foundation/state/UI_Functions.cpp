/*
 * Captures and restores the layout of the live-readings panels, feeds readings into the line
 * charts, switches canvas groups on and off and leads back to the main menu. The layouts are
 * captured on the first frame and a shrink writes them back, so that frame must come before any
 * shrink. The chart setters all end in add_points, which finds the chart by child index and gives
 * each value its own series.
 */
#include "foundation/state/UI_Functions.h"

#include <algorithm>
#include <cctype>

#include "foundation/state/BoardFlags.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/OpenWithSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Ui.h"

UI_Functions* UI_Functions::instance = nullptr;

void UI_Functions::on_startup() { instance = this; }

void UI_Functions::on_destroy() {
    // Another object may have registered since; clearing only its own pointer keeps that one
    // reachable.
    if (instance == this) instance = nullptr;
}

void UI_Functions::on_first_frame() {
    for (std::size_t i = 0; i < live_readings_elements.size(); ++i)
        if (engine::SceneObject* panel = live_readings_elements[i].get()) {
            const auto& rect = engine::ui::rect_of(*panel);
            live_readings_elements_anchoredPosition[i] = rect.anchored_position();
            live_readings_elements_sizeDelta[i] = rect.size_delta();
        }
}

void UI_Functions::Go_To_Home_Screen() {
    if (Functions::Instance && Functions::Instance->isConnected_BT() && Bluetooth_Manager::Instance)
        Bluetooth_Manager::Instance->CloseConnection();
    std::string scene = engine::Scenes::active_name();
    // Upper-casing lets the search below match in any letter case. The unsigned char parameter
    // matters because std::toupper is undefined for negative values.
    std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return std::toupper(c); });
    // From scene index 3, a name containing "lwx" loads index 1 and any other name loads index 2.
    const int back = scene.find("LWX") != std::string::npos ? 2 : 1;
    engine::Scenes::load(engine::Scenes::active_index() - back);
}

void UI_Functions::Expand_Shrink_Live_Readings(bool expand) {
    if (!expand) {
        for (std::size_t i = 0; i < live_readings_elements.size(); ++i)
            if (engine::SceneObject* panel = live_readings_elements[i].get()) {
                auto& rect = engine::ui::rect_of(*panel);
                rect.set_anchored_position(live_readings_elements_anchoredPosition[i]);
                rect.set_size_delta(live_readings_elements_sizeDelta[i]);
            }
        return;
    }
    // Only the first panel grows, and only its vertical position and height are set, while the
    // shrink above restores both panels in full.
    engine::SceneObject* panel = live_readings_elements[0].get();
    if (!panel) return;
    const bool quillan = BoardFlags::Current && BoardFlags::Current->_isQuillan;
    auto& rect = engine::ui::rect_of(*panel);
    rect.set_anchored_position({rect.anchored_position().x, quillan ? -215.0f : -255.0f});
    rect.set_size_with_current_anchors(engine::ui::Axis::Vertical, quillan ? 505.0f : 417.0f);
}

void UI_Functions::add_points(int child, float time, std::initializer_list<float> values) {
    engine::SceneObject* parent = line_graph_parent.get();
    // A reading for an unassigned parent or an index without a child is dropped silently.
    if (!parent || child < 0 || static_cast<std::size_t>(child) >= parent->child_count()) return;
    auto* chart = parent->child(static_cast<std::size_t>(child)).get_component_in_children<engine::ui::LineChart>(true);
    if (!chart) return;
    int series = 0;
    for (float value : values) {
        // Values go to the series in argument order. With six values and three series, the first
        // three are added, then the warning is logged and the rest are dropped.
        if (series >= static_cast<int>(chart->series().size())) {
            engine::Log::warning("The chart " + chart->object().name() + " has fewer series than its readings");
            return;
        }
        chart->add_point(series++, {time, value});
    }
}

void UI_Functions::Set_Points(int child, float time, int value) { add_points(child, time, {static_cast<float>(value)}); }

void UI_Functions::Set_MPU_Points(int child, float time, float value) { add_points(child, time, {value}); }

void UI_Functions::Set_MPU_Points(int child, float time, float ax, float ay, float az, float gx, float gy, float gz) {
    // Series 0 to 2 take ax, ay, az and series 3 to 5 take gx, gy, gz, so the chart's series must
    // be set up in this order.
    add_points(child, time, {ax, ay, az, gx, gy, gz});
}

void UI_Functions::Set_Colour_Points(int child, float time, float red, float green, float blue) {
    add_points(child, time, {red, green, blue});
}

void UI_Functions::Set_Canvas_On(engine::ui::CanvasGroup& group) {
    group.set_alpha(1);
    group.set_interactable(true);
    group.set_blocks_raycasts(true);
}

void UI_Functions::Set_Canvas_Off(engine::ui::CanvasGroup& group) {
    // All three settings change together: a group with alpha 0 that still blocked raycasts would
    // be invisible yet catch the pointer.
    group.set_alpha(0);
    group.set_interactable(false);
    group.set_blocks_raycasts(false);
}

void UI_Functions::OpenWebsite(const std::string& url) { open_with_system(url); }
