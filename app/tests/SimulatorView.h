#pragma once
// The simulator window's 3D view as a test reaches it: a click where a point of the world is drawn,
// and screenshots into the build folder for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EngineHarness.h"
#include "UiDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "testing/Screenshot.h"

namespace simulator_view {

inline const std::string kWindow = "Simulator_Canvas/Simulator_Window";
inline const std::string kView = kWindow + "/Frame/View";

// A click on the view where the camera draws the point.
inline void click_where_drawn(testing_support::EngineHarness& harness, testing_support::UiDriver& ui, engine::Vec3 point) {
    engine::SceneObject& view = harness.require(kView);
    const engine::world::Camera* camera = view.get_component<engine::render::CameraView>()->camera;
    const engine::Vec2 px = camera->world_to_pixel(point);
    const engine::ui::Rect on_screen = engine::ui::rect_of(view).screen_rect();
    ui.click(engine::Vec2{on_screen.x + px.x * on_screen.width / static_cast<float>(camera->pixel_width),
                          on_screen.y + px.y * on_screen.height / static_cast<float>(camera->pixel_height)});
}

inline void screenshot(testing_support::EngineHarness& harness, const std::string& name) {
    harness.frames(1);
    const auto folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(testing_support::screenshot(folder / (name + ".png")).has_value()) << name;
}

}  // namespace simulator_view
