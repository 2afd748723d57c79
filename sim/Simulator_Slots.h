#pragma once
// On the list template of a block's port dropdown: when the list opens, each port option can be
// chosen only when that port of the panel holds a matching component. List item k + 1 shows
// option k; item 0 is the hidden template item and option 0 ("--") is never a port.
#include <optional>
#include <vector>

#include "foundation/services/Flowcontrols.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

enum class PortDropDown : int {
    Led = 0, Motor = 1, Touch = 2, IRLine = 3, IRObject = 4, Sensor = 5, Servo180 = 6, Null = 7,
    ColorSensor = 8, IRBoth = 9, Servo360 = 10, Ultrasonic = 11, MPU6050 = 12, Compass = 13,
    MoveDirection = 14, LWX_Motor = 15, ProxColorSensor = 16,
};

class Simulator_Slots : public engine::Copyable<Simulator_Slots> {
public:
    PortDropDown port_dropdown_ID = PortDropDown::Null;

    // The dropdown kind of a block kind's port list; nothing for kinds without one.
    static std::optional<PortDropDown> For_Block(Flowcontrols kind);

    // The items exist only once the list has been filled, after its start-up.
    void on_first_frame() override { Return_Port_Configuration(); }
    void Return_Port_Configuration();
    void Check_Children(int startCount, int endCount, SimulatorBlock_ID control, int offset);
    void Check_Children_For_Both_IR(int startCount, int endCount, int offset);
    void Check_Children_For_MoveDirection_Motors();
    void Check_LWX_Motor();

private:
    // The items of the opened list in child order, the hidden template item first.
    std::vector<engine::SceneObject*> items() const;
    static void set_selectable(engine::SceneObject& item, bool on);
    // Option count of the list (items without the template).
    int option_count() const;
};
