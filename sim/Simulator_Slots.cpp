/*
 * Greys out the rows of a port dropdown whose port does not hold a fitting component. For_Block
 * maps a block kind to its dropdown kind; on the list's first frame Return_Port_Configuration
 * picks a Check method by port_dropdown_ID, which compares the active board's slots with the
 * wanted component and hands each verdict to set_selectable. Rows and slots are looked up anew on
 * every run, so the result shows the panel as it stands then. port_dropdown_ID must be set before
 * that frame, since Null leaves every row untouched.
 */
#include "sim/Simulator_Slots.h"

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ToolTipHandler.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// Null while there is no panel or it has no slots; component_at then answers Empty, so the rows
// checked turn grey.
const engine::SceneObject* active_slots() {
    return Panel_Animation::Instance ? Panel_Animation::Instance->slots.get() : nullptr;
}

// The component in slot i of the active board; Empty for a slot the board does not have.
SimulatorBlock_ID component_at(int i) {
    const engine::SceneObject* slots = active_slots();
    if (!slots || i < 0 || static_cast<std::size_t>(i) >= slots->child_count()) return SimulatorBlock_ID::Empty;
    return port_panel::component_in(slots->child(static_cast<std::size_t>(i)));
}

// An item without a text gives an empty string, which matches no motor pair.
std::string item_text(const engine::SceneObject& item) {
    const auto* text = item.get_component_in_children<engine::ui::Text>(true);
    return text ? text->text() : std::string();
}

}  // namespace

// Kinds that read the same part share one dropdown: the three touch kinds all give Touch.
// BooleanIRSensor gets IRBoth because either IR component serves it. A kind missing from the
// switch falls to nullopt without any warning.
std::optional<PortDropDown> Simulator_Slots::For_Block(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::Led: return PortDropDown::Led;
        case K::Motor: return PortDropDown::Motor;
        case K::Touch:
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor: return PortDropDown::Touch;
        case K::IRLine: return PortDropDown::IRLine;
        case K::IRObject: return PortDropDown::IRObject;
        case K::BooleanIRSensor: return PortDropDown::IRBoth;
        case K::Servo180: return PortDropDown::Servo180;
        case K::Servo360: return PortDropDown::Servo360;
        case K::ColorSensor:
        case K::ColorSensorGetValue: return PortDropDown::ColorSensor;
        case K::Ultrasonic: return PortDropDown::Ultrasonic;
        case K::MPU6050: return PortDropDown::MPU6050;
        case K::Compass: return PortDropDown::Compass;
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        case K::MoveRight: return PortDropDown::MoveDirection;
        case K::LWX_Motor: return PortDropDown::LWX_Motor;
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return PortDropDown::ProxColorSensor;
        default: return std::nullopt;
    }
}

// The index sums in this class rely on the hidden template being item 0; without it every row
// would take its neighbour's verdict.
std::vector<engine::SceneObject*> Simulator_Slots::items() const {
    const auto toggles = object().get_components_in_children<engine::ui::Toggle>(true);
    std::vector<engine::SceneObject*> found;
    for (auto* toggle : toggles) found.push_back(&toggle->object());
    return found;
}

// An empty list gives -1, and the loops that take this count then run zero times.
int Simulator_Slots::option_count() const { return static_cast<int>(items().size()) - 1; }

// A grey row says why it cannot be chosen.
void Simulator_Slots::set_selectable(engine::SceneObject& item, bool on) {
    if (auto* toggle = item.get_component<engine::ui::Toggle>()) toggle->set_interactable(on);
    auto* tip = item.get_component<ToolTipHandler>();
    if (!tip) tip = &item.add_component<ToolTipHandler>();
    tip->toolTipText = on ? std::string()
                          : PhraseStore::instance().text("Tip_Port_Without_Part", "First put the part on this port of the port panel.");
}

// Here i counts panel slots and offset is the slot that the first port option stands for. The + 2
// skips the template and "--".
void Simulator_Slots::Check_Children(int startCount, int endCount, SimulatorBlock_ID control, int offset) {
    const auto list = items();
    // The bound drops one because "--" is counted among the options but has no slot. With seven
    // ports n is 8, so slots 0 to 6 set rows 2 to 8.
    for (int i = startCount; i < endCount - 1; ++i) {
        const int item = i - offset + 2;
        // Slots that fall outside the list are skipped, so a wrong range cannot index past its
        // end.
        if (item < 0 || item >= static_cast<int>(list.size())) continue;
        set_selectable(*list[static_cast<std::size_t>(item)], component_at(i) == control);
    }
}

// Same slot and row arithmetic as Check_Children, but a slot passes with either of two components.
void Simulator_Slots::Check_Children_For_Both_IR(int startCount, int endCount, int offset) {
    const auto list = items();
    for (int i = startCount; i < endCount - 1; ++i) {
        const int item = i - offset + 2;
        if (item < 0 || item >= static_cast<int>(list.size())) continue;
        const SimulatorBlock_ID held = component_at(i);
        set_selectable(*list[static_cast<std::size_t>(item)],
                       held == SimulatorBlock_ID::IRLine || held == SimulatorBlock_ID::IRObject);
    }
}

// Each row names a pair of ports, so slot numbers cannot be derived from row numbers; the row's
// text decides. With motors on A and C only, slots 0 and 2, just "A-C" stays selectable.
void Simulator_Slots::Check_Children_For_MoveDirection_Motors() {
    const auto list = items();
    std::vector<int> motors;
    const engine::SceneObject* slots = active_slots();
    const int count = slots ? static_cast<int>(slots->child_count()) : 0;
    for (int i = 0; i < count; ++i)
        if (component_at(i) == SimulatorBlock_ID::Motor) motors.push_back(i);
    const auto has = [&](int a, int b) {
        return component_at(a) == SimulatorBlock_ID::Motor && component_at(b) == SimulatorBlock_ID::Motor;
    };
    for (std::size_t item = 2; item < list.size(); ++item) {
        // A pair needs two motors, so with none or one every row is greyed without reading its
        // text.
        if (motors.size() <= 1) {
            set_selectable(*list[item], false);
            continue;
        }
        const std::string text = item_text(*list[item]);
        // The labels are compared exactly; a row with any other wording or pair is greyed even if
        // motors are present.
        set_selectable(*list[item], (text == "A-B" && has(0, 1)) || (text == "B-C" && has(1, 2)) ||
                                        (text == "A-C" && has(0, 2)));
    }
}

void Simulator_Slots::Check_LWX_Motor() {
    const auto list = items();
    // Only the first port option is checked, against slot 0; any further rows keep the state they
    // had.
    if (list.size() > 2) set_selectable(*list[2], component_at(0) == SimulatorBlock_ID::Motor);
}

void Simulator_Slots::Return_Port_Configuration() {
    const int n = option_count();
    const BoardFlags* board = BoardFlags::Current;
    // Without a current board the list is treated as that of an ordinary board, not the robot's.
    const bool quillan = board && board->_isQuillan;
    using P = PortDropDown;
    using S = SimulatorBlock_ID;
    switch (port_dropdown_ID) {
        case P::Led: Check_Children(0, n, S::Led, 0); break;
        case P::Motor: Check_Children(0, n, S::Motor, 0); break;
        case P::Touch: Check_Children(0, n, S::SimpleTouchSensor, 0); break;
        case P::IRLine: Check_Children(0, n, S::IRLine, 0); break;
        case P::IRObject: Check_Children(0, n, S::IRObject, 0); break;
        case P::Sensor: Check_Children(0, n, S::Sensor, 0); break;
        case P::Servo360: Check_Children(0, n, S::Servo360, 0); break;
        case P::ProxColorSensor: Check_Children(0, n, S::ProximityColor, 0); break;
        case P::Servo180: {
            // In Arduino mode the last eight options are pins, not ports.
            const bool arduino = Functions::Instance && Functions::Instance->Arduino_Mode();
            // Shortening the count leaves the pin rows as they are. With n = 12 the call gets 4,
            // so slots 0 to 2 set rows 2 to 4 and the last eight rows are not touched.
            Check_Children(0, arduino ? n - 8 : n, S::Servo180, 0);
            break;
        }
        case P::ColorSensor:
        case P::Ultrasonic:
        case P::MPU6050:
        case P::Compass: {
            // The last branch stands for Compass, so another kind added to these case labels needs
            // its own branch here. The slot range and the offset move together to keep the first
            // port on row 2: with four ports n is 5, the bounds are 3 and 8, and slots 3 to 6 set
            // rows 2 to 5.
            const S control = port_dropdown_ID == P::ColorSensor ? S::ColorSensor
                              : port_dropdown_ID == P::Ultrasonic ? S::Ultrasonic
                              : port_dropdown_ID == P::MPU6050    ? S::MPU6050
                                                                  : S::Compass;
            // Their list starts at port 1, the fourth slot, except on the robot.
            if (quillan) Check_Children(1, n + 1, control, 1);
            else Check_Children(3, n + 3, control, 3);
            break;
        }
        case P::IRBoth: Check_Children_For_Both_IR(0, n, 0); break;
        case P::MoveDirection: Check_Children_For_MoveDirection_Motors(); break;
        case P::LWX_Motor: Check_LWX_Motor(); break;
        case P::Null: break;
    }
}
