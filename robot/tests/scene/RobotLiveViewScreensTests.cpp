// A picture of the robot scene's live view as a child sees it, the fake robot on a pty: its
// sensors, the modules on its connectors in the port panel's reading widgets, and the 3D model
// mirroring its lights and sensors. It is written to ZZ_SCREENSHOT_DIR (or the test's folder)
// to be looked at; the test checks that the text on it can be read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "RobotOnPty.h"
#include "engine/render/CameraView.h"
#include "testing/Screenshot.h"
#include "testing/TextContrast.h"

namespace {

class RobotLiveViewScreens : public ::testing::Test, protected robot_scene_test::RobotOnPty {
protected:
    void SetUp() override { engine::render::CameraView::set_drawing(true); }
    void TearDown() override {
        engine::render::CameraView::set_drawing(false);
        Dataset::SIMULATOR_PANEL_OPEN = false;
        Dataset::per_internal = {};
    }
};

TEST_F(RobotLiveViewScreens, TheSensorsTheModulesAndTheModel) {
    std::vector<std::uint8_t> live(61, 0);
    live[1] = 60, live[2] = 20, live[3] = 80, live[5] = 70, live[6] = 0b00010101;
    live[7] = 230, live[8] = 40, live[9] = 40, live[10] = 20, live[11] = 90, live[12] = 220;
    live[22] = 140, live[25] = 4;
    live[28] = 255, live[31] = 0, live[32] = 200, live[33] = 255;  // rear red, front light blue-green
    live[60] = 2;
    for (std::uint8_t byte : {0x11, 0x10, 0xDA, 0x10, 200, 100, 50, 80}) live.push_back(byte);
    robot.answers.live_data = live;
    ASSERT_TRUE(connect());
    editor->pointer().click("Robot_3D/Robot_3D_Controls/Robot_3D_Button");
    harness.step(1);

    for (const auto& shown : testing_support::text_contrasts())
        EXPECT_GE(shown.ratio, 4.5f) << "\"" << shown.words << "\" is hard to read at " << shown.path;
    const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
    const std::filesystem::path dir = folder ? std::filesystem::path(folder) : harness.root_folder();
    EXPECT_TRUE(testing_support::screenshot(dir / "robot-live-view.png").has_value());
}

}  // namespace
