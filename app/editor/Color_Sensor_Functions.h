#pragma once
// The colour picker of a colour-sensor block's panel: the colour the block compares against is
// taken from the colours the simulator's robot or map offer, or read live from the colour sensor
// of the connected board.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Dropdown;
class Image;
}  // namespace engine::ui

// Part of the colour-sensor block's template: every block made from it has its own copy.
class Color_Sensor_Functions final : public engine::Copyable<Color_Sensor_Functions> {
public:
    static Color_Sensor_Functions* Instance;
    // The tag of the picker's own controls: a selection elsewhere closes it.
    static constexpr const char* SET_FROM_TAG = "SetFrom";

    engine::Ref<engine::SceneObject> arrow_down, arrow_up;
    engine::Ref<engine::SceneObject> Color_Panel;
    engine::Ref<engine::SceneObject> SetFrom_Panel;
    // One option button per colour, each with an image: child i shows colour i.
    engine::Ref<engine::SceneObject> OrBiSaOptions;
    engine::Ref<engine::ui::Image> myImage;
    bool showSetFromPanel = false;
    engine::Ref<engine::ui::Dropdown> portDropdown;
    // Which robot sensor is read: 0 left line sensor, 1 right line sensor, 3 external on port A,
    // 4 external on the other port.
    std::int32_t InternalSensorChoice = 0;
    bool isRJSensor = false;
    // The button that reads the colour from the board's sensor.
    engine::Ref<engine::ui::Button> read_button;

    // Binds the panel's controls to this copy.
    void on_startup() override;
    void on_destroy() override;
    void remap_references(const engine::CloneMap& map) override;
    void on_frame() override;

    void Toggle_Color_Panel();
    void Toggle_SetFrom_Panel();
    void Set_Color_Button(engine::ui::Image* img);
    void Get_ColourSensor_RGB();
    void Clear_OrBiSaOptions();

private:
    void ask_robot_sensor();
    void on_click(const engine::Ref<engine::SceneObject>& object, std::function<void()> action);
    void show_empty_swatch();
    // What a board's colour reply runs once the swatch has the colour: the block keeps it.
    std::function<void()> store_colour();
};
