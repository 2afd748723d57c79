// A loaded program rests as one built by hand: none of its slot boxes takes part in the overlap
// checks until a drag arms the slots it can reach, and a block dragged onto a loaded block snaps.
#include <gtest/gtest.h>

#include <fstream>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "foundation/services/File_Browser_Functions.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TriggerBox.h"

namespace {

using engine::SceneObject;

std::size_t enabled_boxes(const SceneObject& canvas) {
    std::size_t enabled = 0;
    for (const engine::ui::TriggerBox* box : canvas.get_components_in_children<engine::ui::TriggerBox>(true))
        if (box->is_active_and_enabled()) ++enabled;
    return enabled;
}

TEST(LoadedProgram, RestsWithoutOverlapChecksAndTakesADrop) {
    testing_support::EngineHarness harness;
    testing_support::EditorGestures editor(harness, testing_support::EditorBoard::Dorv);
    const auto path = harness.root_folder() / "loop.qvtm";
    std::ofstream(path, std::ios::binary) << "Start-Block;1\n"
                                             "REPEAT-Block#1;Start-Block;TYPE_10;5;0\n"
                                             "Led-Block#2;REPEAT-Block#1;TYPE_11;1;ON;0;1;0\n"
                                             "END\n!--!\n";
    ASSERT_TRUE(File_Browser_Functions::Instance->Open_File(path.string()));
    harness.step(2);
    SceneObject* led = editor.canvas().find_descendant("Led-Block#2");
    ASSERT_NE(led, nullptr);
    EXPECT_EQ(enabled_boxes(editor.canvas()), 0u);

    const SceneObject& next = testing_support::EditorGestures::slot_of(*led, SlotType::TYPE_10);
    SceneObject& dropped = editor.drop_new("Buzzer-Block", next);
    editor.settle();
    EXPECT_EQ(testing_support::EditorGestures::held(next), &dropped);
    EXPECT_EQ(enabled_boxes(editor.canvas()), 0u);
}

}  // namespace
