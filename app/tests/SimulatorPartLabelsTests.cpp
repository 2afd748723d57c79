// The robot's labels and outlines in the simulator window as a child sees them: on the
// configuration page every part on a port shows its port over it, turned to the camera and drawn
// in the view; a part picked there can be banded in yellow. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "BoardEditor.h"
#include "app/ConfigPageUI.h"
#include "app/UIPageManager.h"
#include "app/WindowShelf.h"
#include "engine/render/CameraView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/TextMesh.h"
#include "sim/world/IRSensorController.h"
#include "sim/world/OutlineMeshShader.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotComponent.h"
#include "sim/world/RobotManager.h"
#include "testing/Screenshot.h"

namespace {

const std::string kWindow = "Simulator_Canvas/Simulator_Window";
const std::string kView = kWindow + "/Frame/View";

class SimulatorPartLabels : public ::testing::Test {
protected:
    void SetUp() override { engine::ui::Screen::set_size(1280, 800); }
    void TearDown() override { engine::render::CameraView::set_drawing(false); }

    // The board's editor, its robot on the first map it offers, and the configuration page.
    void open_configuration(const std::string& board, const std::string& robot) {
        open_board_scene(harness, ui, board);
        engine::render::CameraView::set_drawing(true);
        harness.frames(2);
        ASSERT_TRUE(WindowShelf::Instance);
        if (WindowShelf::Instance->mode == ShelfMode::SHELF_CLOSED) ui.click(kWindow + "/SlideTab/SlideUpIcon");
        ui.click(kView + "/HomePage/RobotList/" + robot);
        ui.click(kView + "/HomePage/Start");
        harness.frames(2);
        UIPageManager::Instance->OnClick_ConfigBtn();
        // The spotlight opens and the camera settles.
        harness.frames(150);
        view = harness.require(kView).get_component<engine::render::CameraView>();
        ASSERT_TRUE(view && view->picture());
    }

    void shoot(const std::string& name) {
        harness.frames(1);
        const auto folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(testing_support::screenshot(folder / (name + ".png")).has_value()) << name;
    }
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

TEST_F(SimulatorPartLabels, APartPickedOnTheConfigurationPageCanBeBandedInYellow) {
    open_configuration("Quillan robot", "Quillan");
    RobotComponent* picked = nullptr;
    for (RobotComponent* p : RobotManager::Instance->ActiveRobot->Parts)
        if (p->object().name() == "L_Wheel") picked = p;
    ASSERT_TRUE(picked);
    const engine::Vec2 px = in_picture(picked->object().transform().world_position());
    const engine::ui::Rect rect = engine::ui::rect_of(harness.require(kView)).screen_rect();
    ui.click(engine::Vec2{rect.x + px.x * rect.width / static_cast<float>(view->camera->pixel_width),
                          rect.y + px.y * rect.height / static_cast<float>(view->camera->pixel_height)});
    ASSERT_EQ(ConfigPageUI::Instance->currentlySelectedPart.get(), picked);
    // What the page does with the outlines: the light band on every part, the yellow one on the pick.
    for (RobotComponent* part : RobotManager::Instance->Ports)
        if (part) part->get_component<OutlineMeshShader>()->Enable_DefaultOutline();
    picked->get_component<OutlineMeshShader>()->Enable_ClickedOutline();
    shoot("simulator_config_picked_part");
}

}  // namespace
