// The colour pad in the editor itself: an RGB block dragged into the program opens the pad from
// its swatch, and a touch on the pad colours the block's line in "send.txt".
#include <gtest/gtest.h>

#include <string>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "foundation/state/Inventory.h"
#include "editor/Arduino_Element.h"
#include "editor/ColorPicker.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
namespace ui = engine::ui;

TEST(ColourPadInTheEditor, TheSwatchOpensThePadAndATouchColoursTheBlock) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    SceneObject& rgb = editor.drop_new("RGB-Block", EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
    editor.settle();
    ASSERT_TRUE(Inventory::Instance);
    ASSERT_TRUE(Inventory::Instance && Inventory::Instance->HUE_RGBColorBlock) << "the editor has no colour panel";
    SceneObject& pad_panel = *Inventory::Instance->HUE_RGBColorBlock;
    EXPECT_FALSE(pad_panel.active_self());

    const Arduino_Element& record = *rgb.get_component<Arduino_Element>();
    ASSERT_TRUE(record.Hue_RGBlock);
    // The swatch stands far right in the block's panel: the canvas is dragged until it shows.
    for (int drags = 0; drags < 8 && ui::rect_of(record.Hue_RGBlock->object()).screen_rect().x > 800; ++drags) {
        // Below the block and its panel, on the bare canvas.
        editor.pointer().drag(engine::Vec2{700, 950}, engine::Vec2{500, 950});
        harness.step(2.0);  // the canvas glides to a stop
    }
    editor.pointer().click(ui::rect_of(record.Hue_RGBlock->object()).screen_rect().center());
    harness.frames(2);
    ASSERT_TRUE(pad_panel.active_self());

    const ColorPicker& picker = *pad_panel.get_component_in_children<ColorPicker>(true);
    const ui::Rect pad = ui::rect_of(picker.object()).screen_rect();
    editor.pointer().click(engine::Vec2{pad.x + pad.width * 0.85f, pad.y + pad.height * 0.5f});
    harness.frames(2);
    EXPECT_NE(record.Red() + "," + record.Green() + "," + record.Blue(), "255,255,255");
    EXPECT_EQ(editor.send_file(), "start:\nRGB: ON FOR DURATION," + record.Red() + "," + record.Green() + "," +
                                      record.Blue() + ",0,1,AFTER\n");
}

}  // namespace
