// The robot's labels and outlines in the simulator window as a child sees them: on the
// configuration page every part on a port shows its port over it, turned to the camera and drawn
// in the view; the part picked there is banded in yellow. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <optional>

#include "BoardEditor.h"
#include "SimulatorView.h"
#include "app/simulator/ConfigPageUI.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/Outline.h"
#include "engine/world/TextMesh.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/OutlineMeshShader.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"

namespace {

using simulator_view::kWindow;
using simulator_view::kView;

class SimulatorPartLabels : public ::testing::Test {
protected:
    void SetUp() override { engine::ui::Screen::set_size(1280, 800); }
    void TearDown() override { engine::render::CameraView::set_drawing(false); }

    // The board's editor and its robot on the first map it offers, on the player page.
    void open_player(const std::string& board, const std::string& robot) {
        open_board_scene(harness, ui, board);
        engine::render::CameraView::set_drawing(true);
        harness.frames(2);
        ASSERT_TRUE(WindowShelf::Instance);
        if (WindowShelf::Instance->mode == ShelfMode::SHELF_CLOSED) ui.click(kWindow + "/SlideTab/SlideUpIcon");
        ui.click(kView + "/HomePage/RobotList/" + robot);
        ui.click(kView + "/HomePage/Start");
        harness.frames(60);
        view = harness.require(kView).get_component<engine::render::CameraView>();
        ASSERT_TRUE(view && view->picture());
    }
    // The same robot on the configuration page.
    void open_configuration(const std::string& board, const std::string& robot) {
        open_player(board, robot);
        UIPageManager::Instance->OnClick_ConfigBtn();
        // The spotlight opens and the camera settles.
        harness.frames(150);
        view = harness.require(kView).get_component<engine::render::CameraView>();
        ASSERT_TRUE(view && view->picture());
    }

    void shoot(const std::string& name) { simulator_view::screenshot(harness, name); }
    engine::Vec2 in_picture(engine::Vec3 world) const { return view->camera->world_to_pixel(world); }
    // Light pixels of the view's picture within radius of where a label is drawn.
    int light_pixels_around(const engine::SceneObject& label, int radius) const {
        const engine::Vec2 at = in_picture(label.transform().world_position());
        const auto& t = *view->picture();
        int n = 0;
        for (int y = std::max(0, static_cast<int>(at.y) - radius); y < std::min(t.height, static_cast<int>(at.y) + radius); ++y)
            for (int x = std::max(0, static_cast<int>(at.x) - radius); x < std::min(t.width, static_cast<int>(at.x) + radius); ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * t.width + static_cast<std::size_t>(x)) * 4;
                n += t.pixels[i] > 230 && t.pixels[i + 1] > 190 ? 1 : 0;
            }
        return n;
    }
    static float facing(const engine::SceneObject& label, const engine::world::Camera& camera) {
        const engine::Vec3 along = label.transform().world_position() - camera.object().transform().world_position();
        return engine::Vec3::dot(label.transform().world_rotation().rotate({0, 0, 1}), along / along.length());
    }

    static RobotComponent* part_named(const std::string& name) {
        for (RobotComponent* p : RobotManager::Instance->ActiveRobot->Parts)
            if (p->object().name() == name) return p;
        return nullptr;
    }
    // The colour of a part's band, none when it shows no band.
    static std::optional<engine::Color> band(const RobotComponent& part) {
        const auto* outline = part.object().get_component<engine::world::Outline>();
        if (!outline || !outline->enabled()) return std::nullopt;
        return outline->color;
    }
    void click_where_drawn(const RobotComponent& part) {
        simulator_view::click_where_drawn(harness, ui, part.object().transform().world_position());
    }

    testing_support::EngineHarness harness{0.02};
    testing_support::UiDriver ui{harness};
    engine::render::CameraView* view = nullptr;
};

TEST_F(SimulatorPartLabels, TheConfigurationPageShowsEveryPortOverItsPartTurnedToTheCamera) {
    open_configuration("Quillan robot", "Quillan");
    int labelled = 0;
    for (RobotComponent* part : RobotManager::Instance->Ports) {
        if (!part || !part->portTextMesh) continue;
        ++labelled;
        const engine::SceneObject& label = *part->portTextMesh;
        ASSERT_TRUE(label.active_in_hierarchy()) << part->object().name();
        EXPECT_EQ(label.get_component<engine::world::TextMesh>()->text, part->Port);
        EXPECT_GT(facing(label, *view->camera), 0.999f) << part->object().name();
        EXPECT_GT(light_pixels_around(label, 12), 6) << part->object().name();
    }
    EXPECT_GE(labelled, 2);
    shoot("simulator_config_port_labels");
}

TEST_F(SimulatorPartLabels, AnIrSensorShowsItsThresholdAboveItsPortOnTheConfigurationPage) {
    open_configuration("Sarvento", "Sarvento");
    int thresholds = 0;
    for (RobotComponent* part : RobotManager::Instance->Ports) {
        auto* ir = part ? part->get_component<IRSensorController>() : nullptr;
        if (!ir) continue;
        ++thresholds;
        const engine::SceneObject& threshold = *ir->IRThresholdTextMesh;
        ASSERT_TRUE(threshold.active_in_hierarchy());
        EXPECT_GT(facing(threshold, *view->camera), 0.999f);
        EXPECT_GT(light_pixels_around(threshold, 12), 6) << part->object().name();
        // Drawn apart from the port label, not over it.
        const engine::Vec2 port_at = in_picture(part->portTextMesh->transform().world_position());
        const engine::Vec2 threshold_at = in_picture(threshold.transform().world_position());
        EXPECT_LT(threshold_at.y, port_at.y - 8) << part->object().name();
    }
    EXPECT_EQ(thresholds, 2);
    shoot("simulator_config_thresholds");
}

// The light band on every part on a port, the yellow one on the part picked; a second pick gives
// the first its light band back, and leaving the page takes every band away.
TEST_F(SimulatorPartLabels, ThePickedPartIsBandedInYellowAndTheOthersLightlyUntilThePageIsLeft) {
    open_configuration("Quillan robot", "Quillan");
    RobotComponent* wheel = part_named("L_Wheel");
    RobotComponent* other = part_named("R_Wheel");
    ASSERT_TRUE(wheel && other);
    OutlineMeshShader& marks = *wheel->get_component<OutlineMeshShader>();
    for (RobotComponent* part : RobotManager::Instance->Ports)
        if (part) EXPECT_EQ(band(*part), marks.defaultColor) << part->object().name();
    click_where_drawn(*wheel);
    ASSERT_EQ(ConfigPageUI::Instance->currentlySelectedPart.get(), wheel);
    EXPECT_EQ(band(*wheel), marks.clickedColor);
    EXPECT_EQ(band(*other), marks.defaultColor);
    shoot("simulator_config_picked_part");
    click_where_drawn(*other);
    EXPECT_EQ(band(*wheel), marks.defaultColor);
    EXPECT_EQ(band(*other), marks.clickedColor);
    UIPageManager::Instance->OnClick_HomeBtn();
    harness.frames(2);
    for (RobotComponent* part : RobotManager::Instance->Ports)
        if (part) EXPECT_FALSE(band(*part)) << part->object().name();
}

// On the player page a sensor clicked is triggered by hand and banded in yellow; a second click
// lets it go, and a sensor still triggered when the page is shown again is let go with its band.
TEST_F(SimulatorPartLabels, ASensorTriggeredByHandOnThePlayerPageIsBandedUntilItIsLetGo) {
    open_player("Quillan robot", "Quillan");
    RobotComponent* ir = part_named("IR_FrontRight");
    ASSERT_TRUE(ir);
    const engine::Color clicked = ir->get_component<OutlineMeshShader>()->clickedColor;
    click_where_drawn(*ir);
    EXPECT_TRUE(ir->isManuallyTriggered);
    EXPECT_EQ(ir->get_component<IRSensorController>()->isSensed, 1);
    EXPECT_EQ(band(*ir), clicked);
    click_where_drawn(*ir);
    EXPECT_FALSE(ir->isManuallyTriggered);
    EXPECT_FALSE(band(*ir));
    click_where_drawn(*ir);
    ASSERT_TRUE(ir->isManuallyTriggered);
    UIPageManager::Instance->OnClick_HomeBtn();
    harness.frames(2);
    ui.click(kView + "/HomePage/Start");
    harness.frames(2);
    EXPECT_FALSE(ir->isManuallyTriggered);
    EXPECT_FALSE(band(*ir));
}

}  // namespace
