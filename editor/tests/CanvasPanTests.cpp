// Dragging the empty program canvas: it follows the pointer exactly and stops when the pointer
// lets go, so the next tap lands where the child sees the blocks; "=" brings the program back.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorGestures.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;
using testing_support::EditorBoard;
using testing_support::EditorGestures;

TEST(CanvasPan, TheCanvasMovesAsFarAsThePointerAndStaysWhereItWasLetGo) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    harness.frames(2);
    const engine::ui::Rect view = engine::ui::rect_of(*editor.canvas().parent()).screen_rect();
    // Low on the left of the viewport nothing but the canvas lies.
    const Vec2 from{view.left() + 60, view.top() + view.height - 80};
    const Vec2 start = EditorGestures::top_left(editor.start());

    struct Case {
        Vec2 move;
        int steps;
    };
    for (const Case& c : {Case{{150, -90}, 5}, Case{{-40, 25}, 20}, Case{{12, 0}, 4}}) {
        const Vec2 before = EditorGestures::top_left(editor.start());
        editor.pointer().drag(from, from + c.move, c.steps);
        const Vec2 released = EditorGestures::top_left(editor.start());
        EXPECT_NEAR(released.x - before.x, c.move.x, 0.5f);
        EXPECT_NEAR(released.y - before.y, c.move.y, 0.5f);
        // No glide after the release.
        harness.step(1.0);
        const Vec2 later = EditorGestures::top_left(editor.start());
        EXPECT_NEAR(later.x, released.x, 0.01f);
        EXPECT_NEAR(later.y, released.y, 0.01f);
    }
    const Vec2 end = EditorGestures::top_left(editor.start());
    EXPECT_NEAR(end.x - start.x, 122, 0.5f);
    EXPECT_NEAR(end.y - start.y, -65, 0.5f);
}

// A program dragged out of sight comes back with "=": at the usual zoom, in the middle of the
// view.
TEST(CanvasPan, TheResetButtonBringsTheProgramBackToTheMiddleOfTheView) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    editor.drop_new("Led-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    SceneObject& view_object = *editor.canvas().parent();
    const engine::ui::Rect view = engine::ui::rect_of(view_object).screen_rect();
    const Vec2 empty_spot{view.left() + 60, view.top() + view.height - 80};
    for (int i = 0; i < 4; ++i) editor.pointer().drag(empty_spot, empty_spot + Vec2{-view.width * 0.8f, -view.height * 0.8f}, 5);
    const auto program_box = [&] {
        engine::ui::Rect box = engine::ui::rect_of(editor.start()).screen_rect();
        for (const Block_ID* block : editor.canvas().get_components_in_children<Block_ID>()) {
            const engine::ui::Rect at = engine::ui::rect_of(block->object()).screen_rect();
            box = engine::ui::Rect::from_min_max({std::min(box.x, at.x), std::min(box.y, at.y)},
                                                 {std::max(box.right(), at.right()), std::max(box.bottom(), at.bottom())});
        }
        return box;
    };
    ASSERT_FALSE(program_box().overlaps(view)) << "the program is out of sight";

    editor.pointer().click(engine::ui::rect_of(*view_object.find_descendant("Zoom_Original")).screen_rect().center());
    harness.frames(2);
    EXPECT_FLOAT_EQ(editor.canvas().transform().local_scale().x, 0.22f);
    const engine::ui::Rect box = program_box();
    EXPECT_NEAR(box.center().x, view.center().x, 2);
    EXPECT_NEAR(box.center().y, view.center().y, 2);
}
