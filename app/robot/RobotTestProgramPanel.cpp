/*
 * Builds the control that starts the robot's test program and the running notice that lies over
 * it, then hands both objects to the Bluetooth manager. Its buttons show and hide only the notice;
 * the outer control starts hidden and nothing here shows it again.
 */
#include "app/robot/RobotTestProgramPanel.h"

#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "robot/LWX_BluetoothManager.h"

using namespace shell_ui;

void build_robot_test_program_panel(LWX_BluetoothManager& layer) {
    engine::SceneObject& canvas_layer = canvas("Robot_Test", Layer::screen_controls);
    // Under the 3D robot view, beside the live readings.
    engine::SceneObject& control = box("LWX_TestProgram", canvas_layer, {1280 - 320 - 300 - 348, 538}, {340, 52}, Palette::panel);
    anchor_to(control, {1, 0});
    engine::SceneObject& playing = box("PlayingLWXTestProgram", control, {0, 0}, {340, 52}, Palette::panel);
    // The press handlers keep references to the manager and the notice, so both must outlive the
    // buttons.
    button("Test_Robot_Button", control, "Test the robot", {8, 6}, {324, 40}, [&layer, &playing] {
        playing.set_active(true);
        layer.PlayTestProgram();
    }, Palette::quiet_button, 20);
    // Over the test's own control, so that it cannot be started twice.
    playing.set_as_last_sibling();
    label("Notice", playing, "The robot is testing its parts", {8, 6}, {230, 40}, 16, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    button("Stop_Test_Button", playing, "Stop", {244, 6}, {88, 40}, [&layer, &playing] {
        layer.StopTestProgram();
        playing.set_active(false);
    }, Palette::accent, 20);
    playing.set_active(false);
    control.set_active(false);
    layer.TestProgramControl = &control;
    layer.PlayingLWXTestProgram = &playing;
}
