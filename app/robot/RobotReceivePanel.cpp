/*
 * Builds the panel that guards receiving the robot's program, and the control that opens it.
 * Opening asks first; only the confirming button calls the hub. The same panel also holds the
 * message for a robot with no program, shown in place of the question. The panel and control are
 * stored in the Inventory for others to show or hide.
 */
#include "app/robot/RobotReceivePanel.h"

#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "robot/LWXManager.h"

using namespace shell_ui;

engine::SceneObject& build_robot_receive_panel(engine::SceneObject& program_area, engine::SceneObject& overlay, Inventory& registry,
                                               LWXManager& hub) {
    // The link hub shows child 2 when the robot answered with no program; child 1 asks first.
    auto& panel = box("Robot_Receive_Panel", overlay, {390, 220}, {500, 280}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    // The title is child 0, which makes the two views below children 1 and 2. Anything added
    // before them would shift those indexes.
    label("Title", panel, "Get the robot's program", {0, 10}, {500, 50}, 28);
    auto& ask = box("Ask", panel, {0, 60}, {500, 220}, engine::ui::Color::clear());
    label("Text", ask, "The program stored on the robot replaces the blocks on the canvas. Save your program first to keep it.",
          {20, 0}, {460, 120}, 22);
    button("Receive", ask, "Receive", {40, 140}, {200, 60}, [&panel, &hub] {
        // Closed before the hub is called, so this line cannot hide a panel the call itself brings
        // up.
        panel.set_active(false);
        hub.ReceiveProgram();
    }, Palette::accent);
    button("Cancel", ask, "Cancel", {260, 140}, {200, 60}, [&panel] { panel.set_active(false); }, Palette::quiet_button);
    auto& nothing = box("Nothing", panel, {0, 60}, {500, 220}, engine::ui::Color::clear());
    label("Text", nothing, "The robot has no program stored. Record one on the robot or send one to it first.", {20, 0}, {460, 120}, 22);
    button("Close", nothing, "Close", {150, 140}, {200, 60}, [&panel] { panel.set_active(false); }, Palette::quiet_button);
    nothing.set_active(false);
    panel.set_active(false);
    registry.Receive_panel = &panel;

    // Left of Graphs, under the simulator's handle and above the Start block.
    auto& row = box("Robot_Receive", program_area, {0, 0}, {100, 44}, engine::ui::Color::clear());
    pin_top_right(row, {-454, 34});
    auto& open = button("Receive", row, "Receive", {0, 0}, {100, 44}, [&panel, &ask, &nothing] {
        // Both views are set on each opening, since the last use may have left the other one
        // showing.
        ask.set_active(true);
        nothing.set_active(false);
        panel.set_active(true);
    }, Palette::button, 18);
    open.object().set_active(false);
    registry.USB_receive_Button = &open.object();
    return open.object();
}
