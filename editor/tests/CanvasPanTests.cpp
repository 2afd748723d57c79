// Dragging the empty program canvas: it follows the pointer exactly and stops when the pointer
// lets go, so the next tap lands where the child sees the blocks.
#include <gtest/gtest.h>

#include "EditorGestures.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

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
