#pragma once
// The editor's live-readings area, its charts and the way back to the main menu.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class CanvasGroup;
class RectTransform;
class Toggle;
struct Sprite;
}  // namespace ui
}  // namespace engine

class UI_Functions : public engine::Component {
public:
    static UI_Functions* instance;

    std::array<engine::Ref<engine::SceneObject>, 2> live_readings_elements;
    std::array<engine::Vec2, 2> live_readings_elements_anchoredPosition{};
    std::array<engine::Vec2, 2> live_readings_elements_sizeDelta{};
    engine::Ref<engine::ui::Toggle> data_logging;
    engine::Ref<engine::ui::CanvasGroup> graph_btn;
    // Parent of the line charts, one child per chart.
    engine::Ref<engine::SceneObject> line_graph_parent;
    bool isExpanded = false;
    // The picture of a colour-sensor block's swatch.
    std::shared_ptr<const engine::ui::Sprite> Color_sensor_empty;

    // Closes a Bluetooth link, then loads the main menu (one scene before the editor, two before
    // the robot scene).
    void Go_To_Home_Screen();
    void Expand_Shrink_Live_Readings(bool expand);
    void Set_Points(int child, float time, int value);
    void Set_MPU_Points(int child, float time, float value);
    void Set_MPU_Points(int child, float time, float ax, float ay, float az, float gx, float gy, float gz);
    void Set_Colour_Points(int child, float time, float red, float green, float blue);
    static void Set_Canvas_On(engine::ui::CanvasGroup& group);
    static void Set_Canvas_Off(engine::ui::CanvasGroup& group);
    // Opens a web address in the browser.
    static void OpenWebsite(const std::string& url);
    void Toggle_Canvas_Groups() {}
    void Toggle_Auto_Configuration() {}

    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;

private:
    void add_points(int child, float time, std::initializer_list<float> values);
};
