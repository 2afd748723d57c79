// The simulator's configuration page as a child uses it on the Sarvento robot: the world goes dark
// under a spotlight that opens over the robot and comes back as it was; a part moved to another port
// or an IR sensor given another range reaches the sensor, the port panel and the generated script.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BoardEditor.h"
#include "SimulatorView.h"
#include "app/simulator/ConfigPageUI.h"
#include "app/simulator/MessagingPageUI.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "codegen/Generate_Arduino_Code.h"
#include "codegen/Program.h"
#include "editor/Drop_Slot.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "engine/world/TextMesh.h"
#include "sim/world/CameraController.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "sim/world/SimulationManager.h"

namespace {

using simulator_view::kView;
using simulator_view::kWindow;
const std::string kEditor = kView + "/ConfigPage/ConfigEditor";

// Each test starts on the player page with the Sarvento robot on the line map and reaches the
// configuration page through real clicks. The helpers read one setting in several places (part,
// label, port panel, sketch), so a test can tell a pending choice from an accepted one.
class SimulatorConfigPage : public ::testing::Test {
protected:
    // The screen size is set before the scene opens, so the clicks that follow work on a 1280 by
    // 800 layout. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        engine::ui::Screen::set_size(1280, 800);
        open_board_scene(harness, ui, "Sarvento");
        engine::render::CameraView::set_drawing(true);
        harness.frames(2);
        ASSERT_TRUE(WindowShelf::Instance);
        ui.click(kWindow + "/SlideTab/SlideUpIcon");
        ui.click(kView + "/HomePage/RobotList/Sarvento");
        ui.click(kView + "/HomePage/MapList/LineMap");
        ui.click(kView + "/HomePage/Start");
        harness.frames(3);
        ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    }
    // Drawing is a static switch that outlives the fixture, so it is turned off again for
    // whichever test runs next in the process.
    void TearDown() override { engine::render::CameraView::set_drawing(false); }

    // Finds a part of the active robot by its object's name. An unknown name records a failure and
    // yields the first part, because a reference must refer to something; the robot therefore
    // needs at least one part.
    RobotComponent& part(const std::string& name) {
        for (RobotComponent* p : RobotManager::Instance->ActiveRobot->Parts)
            if (p->object().name() == name) return *p;
        ADD_FAILURE() << "no part " << name;
        return *RobotManager::Instance->ActiveRobot->Parts.front();
    }
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // line.
    void open_configuration() {
        ui.click(kWindow + "/Frame/UpperBorder/Configuration_Icon");
        harness.frames(2);
        ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::CONFIG);
    }
    void pick(RobotComponent& p) { simulator_view::click_where_drawn(harness, ui, p.object().transform().world_position()); }
    // Selecting the old text first makes the typed text replace it instead of joining it, and
    // Enter submits the field.
    void type_range(const std::string& text) {
        auto& field = *harness.require(kEditor + "/IRRangeEdit/PartIRRange").get_component<engine::ui::InputField>();
        ui.click(kEditor + "/IRRangeEdit/PartIRRange");
        field.select_all();
        ui.type(text);
        ui.key(engine::ui::Key::Enter);
    }
    // The port configuration the generated sketch sets up the board with.
    std::string port_config() const {
        const std::string& sketch = harness.require("Drop_Panel/Viewport/Drop_Content").get_component<Program>()->sketch_text();
        const auto begin = sketch.find("port_config[");
        // The result runs from the array's name up to, but not including, its closing brace. It is
        // empty when the sketch has no such array, which makes the entry comparisons fail instead
        // of throwing.
        return begin == std::string::npos ? std::string() : sketch.substr(begin, sketch.find("};", begin) - begin);
    }
    // Looks the option up by its text, so tests don't depend on the dropdown's order. The choice
    // stays pending until Accept is clicked.
    void choose_port(const std::string& port) {
        auto& ports = *harness.require(kEditor + "/AssignedPort").get_component<engine::ui::Dropdown>();
        for (std::size_t i = 0; i < ports.options().size(); ++i)
            if (ports.options()[i].text == port) return ports.set_value(static_cast<int>(i));
        ADD_FAILURE() << "the dropdown offers no port " << port;
    }
    // A port without a slot reads as Empty, so a wrong name shows up as a failed comparison, not a
    // null dereference.
    SimulatorBlock_ID on_panel(const std::string& port) const {
        engine::SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, port);
        return slot ? port_panel::component_in(*slot) : SimulatorBlock_ID::Empty;
    }
    // The sketch's entry for a port: its kind and value, by the board's configuration order.
    std::string sketch_entry(const std::string& port) const {
        std::string text = port_config();
        text = text.substr(text.find('{') + 1);
        std::vector<std::string> entries;
        // Entries are split at a comma followed by a newline, so the comma inside "TOUCH,  0"
        // doesn't cut the entry in two. For the last entry find gives npos, min turns that into
        // the text's size, and the step of 2 then ends the loop.
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find(",\n", at), text.size());
            std::string entry = text.substr(at, end - at);
            entry.erase(0, entry.find_first_not_of("\t "));
            entries.push_back(entry);
            at = end + 2;
        }
        // The order isn't numeric: port 3 comes before port 2. Port "2" is thus the entry at index
        // 5 and port "4" the one at index 6.
        const std::string order[] = {"A", "B", "C", "1", "3", "2", "4"};
        for (std::size_t i = 0; i < 7 && i < entries.size(); ++i)
            if (order[i] == port) return entries[i];
        return "";
    }
    // A missing label reads as empty text, but a label that exists must carry a TextMesh.
    std::string label_text(const engine::Ref<engine::SceneObject>& label) const {
        return label ? label->get_component<engine::world::TextMesh>()->text : "";
    }
    bool shown(const std::string& path) const { return harness.require(path).active_in_hierarchy(); }

    // Must stay declared above ui, which is built from it; members are initialised in declaration
    // order and destroyed in reverse.
    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
};

TEST_F(SimulatorConfigPage, TheWorldGoesDarkUnderASpotlightThatOpensOverTheRobotAndEveryLightComesBack) {
    auto& sky = *harness.require("Simulator_World/Sky").get_component<engine::world::Light>();
    auto& sun = *harness.require("Simulator_World/Sun").get_component<engine::world::Light>();
    auto& camera = *CameraController::Instance->VirtualCamera->get_component<engine::world::Camera>();
    // These are copies taken before the page opens, while sky, sun and camera are references to
    // the live objects. The later checks compare exactly, so the page has to put back the very
    // same values.
    const float sky_intensity = sky.intensity, sun_intensity = sun.intensity;
    const engine::Color sky_colour = sky.color, background = camera.background;

    // The second visit shows that the first one left nothing behind: the remembered values must
    // not have become the dark ones, and the cone must start closed again.
    for (int visit = 0; visit < 2; ++visit) {
        open_configuration();
        EXPECT_EQ(sky.intensity, 0);
        EXPECT_EQ(sky.color, engine::Color::black());
        EXPECT_EQ(sun.intensity, 0);
        EXPECT_EQ(camera.background, engine::Color::black());
        engine::world::Light& spot = *ConfigPageUI::Instance->spotlight;
        ASSERT_TRUE(spot.is_active_and_enabled());
        EXPECT_EQ(spot.kind, engine::world::LightKind::Spot);
        // It shines down on the robot, which stands inside the fully open cone.
        const engine::Vec3 from = spot.transform().world_position();
        const engine::Vec3 axis = spot.transform().world_rotation().rotate({0, 0, 1});
        const engine::Vec3 to_robot = RobotManager::Instance->ActiveRobot->transform().world_position() - from;
        EXPECT_LT(axis.y, -0.99f);
        // The dot product over the length is the cosine of the angle between the light's axis and
        // the robot. Half of the 65 degree cone is 32.5 degrees, with a cosine of about 0.843, and
        // a larger cosine means a smaller angle.
        EXPECT_GT(engine::Vec3::dot(axis, to_robot) / to_robot.length(), std::cos(65.0f / 2 * 3.14159265f / 180));
        // The cone opens from closed, eased, in two seconds, then stays open.
        EXPECT_LT(spot.spot_angle, 5) << "visit " << visit;
        // The two frames of open_configuration and this step add up to about one second, half of
        // the opening time. A symmetric easing is then at half of 65, which is 32.5; the tolerance
        // of 3 leaves room for a frame more or less.
        harness.step(0.96);
        EXPECT_NEAR(spot.spot_angle, 32.5f, 3) << "visit " << visit;
        // This passes the two-second mark, where the angle must be exactly 65, and the further
        // second shows that it neither overshoots nor starts again.
        harness.step(1.2);
        EXPECT_EQ(spot.spot_angle, 65);
        harness.step(1);
        EXPECT_EQ(spot.spot_angle, 65);
        if (visit == 0) simulator_view::screenshot(harness, "simulator_configuration_spotlight");
        pick(part("Touch"));
        ui.click(kEditor + "/Decline");
        harness.frames(2);
        ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
        // The player page looks as it did.
        EXPECT_EQ(sky.intensity, sky_intensity);
        EXPECT_EQ(sky.color, sky_colour);
        EXPECT_EQ(sun.intensity, sun_intensity);
        EXPECT_EQ(camera.background, background);
        EXPECT_FALSE(spot.is_active_and_enabled());
    }
}

TEST_F(SimulatorConfigPage, SwappingTwoPartsPortsChangesThePortPanelAndTheSketchOnlyWhenNoPortIsShared) {
    RobotComponent& ir = part("IR_Right");
    RobotComponent& touch = part("Touch");
    ASSERT_EQ(ir.Port, "2");
    ASSERT_EQ(touch.Port, "4");
    EXPECT_EQ(on_panel("2"), SimulatorBlock_ID::IRObject);
    // The first 11 characters are exactly "IR_OBSTACLE", so this checks the kind and leaves the
    // threshold after it open.
    EXPECT_EQ(sketch_entry("2").substr(0, 11), "IR_OBSTACLE");
    EXPECT_EQ(sketch_entry("4"), "TOUCH,  0");
    open_configuration();

    pick(ir);
    // Makes sure the click hit this part and not a neighbour; the editor's controls act on the
    // selected part.
    ASSERT_EQ(ConfigPageUI::Instance->currentlySelectedPart.get(), &ir);
    EXPECT_TRUE(shown(kEditor + "/IRRangeEdit"));
    choose_port("4");
    EXPECT_EQ(label_text(ir.portTextMesh), "4");
    // Two parts on port 4: the console says so and accepting changes nothing.
    EXPECT_TRUE(MessagingPageUI::Instance->isActive);
    EXPECT_EQ(MessagingPageUI::Instance->messageText->text(),
              "<color=cyan>IR_Right,Touch</color> use same port <color=red>4</color>.\n");
    // Long enough for the spotlight to finish opening before the picture is taken.
    harness.step(2.2);
    simulator_view::screenshot(harness, "simulator_configuration_conflict");
    ui.click(kEditor + "/Accept");
    harness.frames(2);
    EXPECT_EQ(UIPageManager::Instance->lastPage, UIPage::CONFIG);
    EXPECT_EQ(ir.Port, "2");

    // The refused Accept kept the sensor's pending port 4. Giving the touch sensor port 2
    // therefore completes the swap, and the next Accept applies both changes together.
    pick(touch);
    ASSERT_EQ(ConfigPageUI::Instance->currentlySelectedPart.get(), &touch);
    EXPECT_FALSE(shown(kEditor + "/IRRangeEdit")) << "a touch sensor has no range";
    choose_port("2");
    EXPECT_FALSE(MessagingPageUI::Instance->isActive);
    ui.click(kEditor + "/Accept");
    harness.frames(3);
    ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_EQ(ir.Port, "4");
    EXPECT_EQ(touch.Port, "2");
    // The manager's own table has to follow the swap as well, not just each part's Port text.
    EXPECT_EQ(RobotManager::Instance->Ports[4], &ir);
    EXPECT_EQ(RobotManager::Instance->Ports[2], &touch);
    EXPECT_EQ(on_panel("4"), SimulatorBlock_ID::IRObject);
    EXPECT_EQ(on_panel("2"), SimulatorBlock_ID::SimpleTouchSensor);
    EXPECT_EQ(sketch_entry("4").substr(0, 11), "IR_OBSTACLE");
    EXPECT_EQ(sketch_entry("2"), "TOUCH,  0");
}

TEST_F(SimulatorConfigPage, ATypedIRRangeIsHeldToItsLimitsAndOnceAcceptedReachesTheSensorThePanelAndTheSketch) {
    RobotComponent& part_on_2 = part("IR_Right");
    auto& ir = *part_on_2.get_component<IRSensorController>();
    open_configuration();
    pick(part_on_2);
    auto& field = *harness.require(kEditor + "/IRRangeEdit/PartIRRange").get_component<engine::ui::InputField>();
    EXPECT_EQ(field.text(), "1") << "the accepted range at first";
    EXPECT_TRUE(ir.IRThresholdTextMesh->active_self());

    // The limits are 0.1 and 1: 5 is cut to 1 and 0.01 raised to 0.1. Text that isn't a number
    // with a decimal point falls back to 0.5, including "nan", which C's number parsing would
    // accept and which compares false with both limits. Blanks around a number are ignored. The
    // valid 0.35 has to come last, because the ray check below relies on it.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"5", "1"}, {"0.01", "0.1"}, {"abc", "0.5"}, {"0,3", "0.5"}, {"nan", "0.5"}, {"", "0.5"}, {" 0.35 ", "0.35"}};
    for (const auto& c : cases) {
        type_range(c.typed);
        EXPECT_EQ(field.text(), c.kept) << c.typed;
        EXPECT_EQ(ir.PreferredIR_Threshold, c.kept) << c.typed;
        EXPECT_EQ(label_text(ir.IRThresholdTextMesh), c.kept) << c.typed;
    }
    // The ray shows the pending range; the sensor still senses with the accepted one.
    harness.frames(1);
    // Point 1 is the far end of the ray, at the range times unitRatio along z. It is read after a
    // frame has run, so the line has had its update.
    EXPECT_NEAR(ir.lineRender->get_position(1).z, 0.35f * ir.unitRatio, 1e-4f);
    EXPECT_EQ(ir.IR_Threshold, 1);

    // Typed and accepted at once, without Enter.
    ui.click(kEditor + "/IRRangeEdit/PartIRRange");
    field.select_all();
    ui.type("0.3");
    ui.click(kEditor + "/Accept");
    harness.frames(3);
    ASSERT_EQ(UIPageManager::Instance->lastPage, UIPage::PLAYER);
    EXPECT_FLOAT_EQ(ir.IR_Threshold, 0.3f);
    // An empty string means that no range is waiting to be accepted.
    EXPECT_TRUE(ir.PreferredIR_Threshold.empty());
    EXPECT_FALSE(ir.IRThresholdTextMesh->active_self());
    // The port's IR block and slider take it as a threshold of 30, and so does the sketch.
    engine::SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, "2");
    ASSERT_TRUE(slot);
    auto& port = *slot->get_component<Drop_Slot>();
    // The block holds the range as a whole number in text, 0.3 × 100 = 30, while the slider below
    // keeps the fraction 0.3.
    EXPECT_EQ(port.IR_Object_Value, "30");
    ASSERT_TRUE(port.IR_Object_Slider);
    EXPECT_NEAR(port.IR_Object_Slider->value(), 0.3f, 1e-4f);
    EXPECT_EQ(Functions::Instance->ir_thresholds.at(static_cast<std::size_t>(Functions::Return_Port_Index("2"))), "30");
    EXPECT_EQ(sketch_entry("2"), "IR_OBSTACLE,  30");

    // A range typed and then declined is dropped.
    open_configuration();
    pick(part_on_2);
    // The field is filled from the accepted range again on this new visit.
    EXPECT_EQ(field.text(), "0.3");
    // 0.8 lies within the limits, so it would have become the range had it been accepted; the 0.3
    // below is thus due to Decline and not to clamping.
    type_range("0.8");
    ui.click(kEditor + "/Decline");
    harness.frames(2);
    EXPECT_FLOAT_EQ(ir.IR_Threshold, 0.3f);
    EXPECT_TRUE(ir.PreferredIR_Threshold.empty());
}

}  // namespace
