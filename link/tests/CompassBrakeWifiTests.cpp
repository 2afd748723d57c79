// The brake after a compass calibration over Wi-Fi: the fake board on a loopback socket gets one
// brake frame per drive motor with the Wi-Fi address.
#include "WifiLinkFixture.h"

#include "engine/ui/Dropdown.h"
#include "link/Compass_Calibration.h"

namespace wifi_test {
namespace {

TEST_F(WifiLinkFixture, CompassBrakeSendsOneFramePerDriveMotor) {
    build(Edition::Veka);
    auto& object = engine::SceneObject::create("Compass_Calibration");
    auto& compass = object.add_component<Compass_Calibration>();
    compass.Motors_Configuration = &object.add_component<engine::ui::Dropdown>();
    compass.Motors_Configuration->add_options(std::vector<std::string>{"Turns by itself", "By hand"});
    harness.frames(1);
    ASSERT_TRUE(connect());
    compass.Stop_Movement();
    harness.step(0.2);
    std::vector<FakeController::Frame> brakes;
    for (const auto& frame : fake->received())
        if (frame.command == 0x04) brakes.push_back(frame);
    ASSERT_EQ(brakes.size(), 2u);
    for (const auto& frame : brakes) {
        EXPECT_EQ(frame.address, 1);
        EXPECT_TRUE(frame.crc_ok);
    }
    EXPECT_EQ(brakes[0].data, (std::vector<std::uint8_t>{0x00, 0x30, 0x00, 0x00, 0x00}));
    EXPECT_EQ(brakes[1].data, (std::vector<std::uint8_t>{0x01, 0x30, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace wifi_test
