// The dialog's own building utilities, by the trees they build and the components they set up.
#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Ui.h"
#include "files/ComponentSetter.h"
#include "files/TransformUtil.h"

namespace {

using engine::SceneObject;
using TOLVARFileBrowser::ComponentSetter;
using TOLVARFileBrowser::TransformUtil;

// These tests build small UI trees with TransformUtil and set up components with ComponentSetter,
// then read the result back from the objects themselves. TransformUtil finds or makes objects by
// path, clears lists and supplies the canvas, while ComponentSetter writes several properties of
// one component in a single call. The harness member gives each test its own engine to build in,
// and its frames are run only where a rectangle's place on screen is measured.
class DialogBuilding : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
};

TEST_F(DialogBuilding, GetCreateFindsOrMakesEveryLevelOfAPath) {
    SceneObject& root = engine::ui::create_ui_object("Root");
    EXPECT_EQ(TransformUtil::GetCreate(nullptr, "a/b"), nullptr);
    EXPECT_EQ(TransformUtil::GetCreate(&root, ""), &root);
    // A slash and a backslash both separate levels, so this one call makes List, Viewport and
    // Content under Root and returns the last of them.
    SceneObject* made = TransformUtil::GetCreate(&root, "List/Viewport\\Content");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->path(), root.path() + "/List/Viewport/Content");
    EXPECT_EQ(made->transform().local_position().x, 0);
    EXPECT_EQ(made->transform().local_scale().y, 1);
    // Found again, not made twice; a new branch joins the levels that exist.
    EXPECT_EQ(TransformUtil::GetCreate(&root, "List/Viewport/Content"), made);
    // List already exists, so only Scrollbar is new. List then holds Viewport and Scrollbar, which
    // is the count of 2 below.
    SceneObject* bar = TransformUtil::GetCreate(&root, "List/Scrollbar");
    EXPECT_EQ(bar->parent(), root.find_child("List"));
    EXPECT_EQ(root.find_child("List")->child_count(), 2u);
    EXPECT_EQ(TransformUtil::GetCreateName(&root, "List"), root.find_child("List"));
}

TEST_F(DialogBuilding, ClearingDestroysTheChildrenAtOnce) {
    SceneObject& list = engine::ui::create_ui_object("List");
    for (int i = 0; i < 4; ++i) engine::ui::create_ui_object("Row" + std::to_string(i), &list);
    // No frame runs between this call and the count. If the children were only marked for
    // destruction, the count would still be 4.
    TransformUtil::Clear(list);
    EXPECT_EQ(list.child_count(), 0u) << "gone before the end of the frame";
    for (int i = 0; i < 3; ++i) engine::ui::create_ui_object("Row" + std::to_string(i), &list);
    TransformUtil::ClearChildren(list);
    EXPECT_EQ(list.child_count(), 0u);
}

TEST_F(DialogBuilding, ACanvasIsFoundAboveAndMadeWhenTheSceneHasNone) {
    // The scene starts without a canvas, so the first call makes one. The second call has to
    // return the same object, compared by address.
    SceneObject& made = TransformUtil::GetCreateCanvas();
    EXPECT_EQ(made.name(), "Canvas");
    EXPECT_NE(made.get_component<engine::ui::Canvas>(), nullptr);
    EXPECT_EQ(&TransformUtil::GetCreateCanvas(), &made) << "the scene's canvas is used again";
    SceneObject& row = *TransformUtil::GetCreate(&made, "Panel/Row");
    EXPECT_TRUE(TransformUtil::InCanvas(row));
    // Only the levels above an object count: Row has the canvas as an ancestor, but the canvas has
    // none.
    EXPECT_FALSE(TransformUtil::InCanvas(made)) << "the canvas itself is not inside one";
}

TEST_F(DialogBuilding, ARectangleIsPlacedInOneCall) {
    SceneObject& content = engine::ui::create_ui_object("Content");
    engine::ui::rect_of(content).place_at({0, 0}, {400, 300});
    SceneObject& row = engine::ui::create_ui_object("Row");
    auto& rect = engine::ui::rect_of(row);
    // The scale starts at 2 so that the check for 1 below proves the call resets it.
    rect.set_local_scale({2, 2, 2});
    // The anchors run from x 0 to x 1 and both lie at y 0. The width is therefore 400 * (1 - 0) +
    // 0 = 400, the height is 300 * (0 - 0) + 30 = 30, and the row starts 90 from the content's own
    // y.
    ComponentSetter::RectTransform(rect, &content, {0, 0}, {1, 0}, {0, 90}, {0, 30}, {0, 0});
    EXPECT_EQ(row.parent(), &content);
    EXPECT_EQ(rect.local_scale().x, 1);
    harness.frames(1);
    const auto shown = rect.screen_rect();
    EXPECT_FLOAT_EQ(shown.width, 400) << "as wide as the content";
    EXPECT_FLOAT_EQ(shown.height, 30);
    EXPECT_FLOAT_EQ(shown.y - engine::ui::rect_of(content).screen_rect().y, 90);
}

TEST_F(DialogBuilding, ComponentsAreSetUpInOneCall) {
    SceneObject& object = engine::ui::create_ui_object("Column");
    auto& group = object.add_component<engine::ui::VerticalLayoutGroup>();
    // The two flags are read back as force-expand for width (true) and height (false). Child
    // control has no argument here, yet it is expected to be on in both directions.
    ComponentSetter::VerticalLayoutGroup(group, {4, 6, 4, 6}, 8, true, false, engine::ui::TextAnchor::UpperCenter);
    EXPECT_EQ(group.padding(), (engine::ui::Edges{4, 6, 4, 6}));
    EXPECT_EQ(group.spacing(), 8);
    EXPECT_TRUE(group.child_control_width());
    EXPECT_TRUE(group.child_control_height());
    EXPECT_TRUE(group.child_force_expand_width());
    EXPECT_FALSE(group.child_force_expand_height());
    EXPECT_EQ(group.child_alignment(), engine::ui::TextAnchor::UpperCenter);

    SceneObject& bar_object = engine::ui::create_ui_object("Bar");
    SceneObject& handle = engine::ui::create_ui_object("Handle", &bar_object);
    auto& bar = bar_object.add_component<engine::ui::Scrollbar>();
    // The last argument chooses the direction: false runs bottom to top, true left to right. The
    // same bar is set twice, so the second call must overwrite the first.
    ComponentSetter::Scrollbar(bar, &handle, false);
    EXPECT_EQ(bar.direction(), engine::ui::SlideDirection::BottomToTop);
    ComponentSetter::Scrollbar(bar, &handle, true);
    EXPECT_EQ(bar.direction(), engine::ui::SlideDirection::LeftToRight);

    SceneObject& toggle_object = engine::ui::create_ui_object("Toggle");
    SceneObject& mark = engine::ui::create_ui_object("Checkmark", &toggle_object);
    auto& check = mark.add_component<engine::ui::Image>();
    auto& toggle = toggle_object.add_component<engine::ui::Toggle>();
    // The third argument may be null; the check mark still becomes the toggle's graphic.
    ComponentSetter::Toggle(toggle, &check, nullptr);
    EXPECT_EQ(toggle.graphic(), &check);
}

}  // namespace
