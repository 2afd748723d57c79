// The editor's code view, in the editor the main menu opens: the sketch made from the blocks on
// one page and the program's listing in words on the other, a screenful of lines made at a time,
// and the wheel three lines a notch.
#include <gtest/gtest.h>

#include <string>

#include "BoardEditor.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "UiDriver.h"
#include "codegen/Program.h"
#include "codegen/Tusko_Code.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LineView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace {

const std::string kPanel = "Drop_Panel/Viewport/Arduino_Code/";
const std::string kSketch = kPanel + "Viewport/Content/Arduino_Code_Text";
const std::string kListing = kPanel + "Viewport/Content/Tolvar_Code_Text";

// Each test starts from the same program, built by real drops, with the code view open on the
// sketch page. Sketch and listing are compared with what the generators hold, so the tests follow
// the generated text instead of repeating it.
class CodeView : public ::testing::Test {
protected:
    // The DORV editor with a program of a loop of lights, and the code view opened by its button.
    void SetUp() override {
        open_board_editor(harness, ui, "DORV");
        editor.harness().step(1);
        loop_ = &editor.drop_new("REPEAT-Block", testing_support::EditorGestures::slot_of(editor.start(), SlotType::TYPE_10));
        editor.settle();
        // The first LED goes into the loop's inner slot, TYPE_11. Each further one goes into
        // TYPE_10 of the LED before it, so the four form a chain inside the loop.
        engine::SceneObject* slot = &testing_support::EditorGestures::slot_of(*loop_, SlotType::TYPE_11);
        for (int i = 0; i < 4; ++i) {
            engine::SceneObject& led = editor.drop_new("Led-Block", *slot);
            editor.settle();
            slot = &testing_support::EditorGestures::slot_of(led, SlotType::TYPE_10);
        }
        ui.click("Drop_Panel/Viewport/Code");
        harness.step(0.5);
    }

    bool shown(const std::string& path) const {
        const engine::SceneObject* object = harness.find(path);
        return object && object->active_in_hierarchy();
    }
    engine::ui::LineView& view(const std::string& path) const { return *harness.require(path).get_component<engine::ui::LineView>(); }
    std::vector<std::string> lines_shown(const std::string& path) const {
        std::vector<std::string> texts;
        // The view has labels just for the lines it has made, so the front of this list is the
        // first line on screen and not always the first of the text.
        for (const engine::ui::Text* label : view(path).labels()) texts.push_back(label->text());
        return texts;
    }

    static std::string line_of_sketch(std::size_t index) {
        const std::string& sketch = Program::instance->sketch_text();
        std::size_t begin = 0;
        // Steps past one line break for each index: in "a\n\tb\nc" index 1 begins at 2 and index 2
        // at 5. The index must lie within the sketch, as a search that finds no further break
        // would wrap round to the start.
        for (std::size_t i = 0; i < index; ++i) begin = sketch.find('\n', begin) + 1;
        // For a last line without a break the length comes out huge, and substr cuts it at the end
        // of the text.
        std::string line = sketch.substr(begin, sketch.find('\n', begin) - begin);
        // Leading tabs are dropped because the view shows them as an indent and not as characters
        // of the label. A line of nothing but tabs becomes empty.
        const std::size_t text = line.find_first_not_of('\t');
        return text == std::string::npos ? std::string() : line.substr(text);
    }

    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
    testing_support::EditorGestures editor{harness};
    engine::SceneObject* loop_ = nullptr;
};

TEST_F(CodeView, ShowsTheSketchAndOnItsOtherPageTheListingInWords) {
    ASSERT_TRUE(shown(kSketch));
    EXPECT_FALSE(shown(kListing));
    EXPECT_EQ(view(kSketch).text(), Program::instance->sketch_text());
    const std::string& sketch = Program::instance->sketch_text();
    EXPECT_EQ(lines_shown(kSketch).front(), sketch.substr(0, sketch.find('\n')));
    EXPECT_LT(view(kSketch).labels().size(), view(kSketch).line_count()) << "only a screenful of the sketch is made";

    ui.click(kPanel + "Header/Listing_Tab");
    ASSERT_TRUE(shown(kListing));
    EXPECT_FALSE(shown(kSketch));
    EXPECT_EQ(view(kListing).text(), Tusko_Code::instance->Tolvar_Code_str);
    const auto listing = lines_shown(kListing);
    // Fatal, because the next lines read entries 0 to 2.
    ASSERT_GE(listing.size(), 3u);
    EXPECT_EQ(listing[0], "BEGIN:");
    EXPECT_EQ(listing[1], "REPEAT (10 TIMES) AFTER PREVIOUS") << "its tab is shown as an indent";
    EXPECT_EQ(listing[2], "LED");

    // An edit shows in the listing at once.
    editor.drop_new("Buzzer-Block", testing_support::EditorGestures::slot_of(*loop_, SlotType::TYPE_10));
    editor.settle();
    EXPECT_EQ(view(kListing).text(), Tusko_Code::instance->Tolvar_Code_str);
    // The comparison above would also hold if neither text had changed, so this one shows that the
    // new block really reached the listing.
    EXPECT_NE(view(kListing).text().find("BUZZER"), std::string::npos);

    ui.click(kPanel + "Header/Code_Tab");
    EXPECT_TRUE(shown(kSketch));
    EXPECT_FALSE(shown(kListing));
}

TEST_F(CodeView, AWheelNotchMovesItThreeLines) {
    // The rect is held by reference, so each later read gives the position after the latest
    // scroll, while top keeps the starting one.
    const auto& content = engine::ui::rect_of(harness.require(kPanel + "Viewport/Content"));
    const float top = content.anchored_position().y, line = view(kSketch).line_height();
    for (int notch = 1; notch <= 3; ++notch) {
        ui.scroll(kPanel + "Viewport", {0, -1});
        // Measured from the start and not from the last notch, so small errors would add up and
        // show: three notches down must end at top minus 9 lines.
        EXPECT_NEAR(content.anchored_position().y, top - 3 * line * static_cast<float>(notch), 0.01f);
    }
    ui.scroll(kPanel + "Viewport", {0, 1});
    // One notch back from 9 lines leaves 6, so both directions move by the same amount.
    EXPECT_NEAR(content.anchored_position().y, top - 6 * line, 0.01f);
    // The view tells which line comes first, and its label must match that line of the sketch, so
    // the labels have to follow the scrolling.
    EXPECT_EQ(lines_shown(kSketch).front(), line_of_sketch(view(kSketch).first_line_shown()));
}

TEST_F(CodeView, AClosedViewMakesNoLinesForAnEdit) {
    ui.click(kPanel + "Header/Close");
    harness.step(0.5);
    // Taken after the view has closed, so that a change in the count can come from the edit alone.
    const std::size_t lines = view(kSketch).line_count();
    editor.drop_new("Buzzer-Block", testing_support::EditorGestures::slot_of(*loop_, SlotType::TYPE_10));
    editor.settle();
    EXPECT_EQ(view(kSketch).line_count(), lines) << "no line of the new sketch was looked for";
    // The text is already the new one while the line count is still the old one: splitting into
    // lines waits until the view shows again.
    EXPECT_NE(view(kSketch).text().find("QVT.setBuzzer"), std::string::npos) << "the sketch is there for whoever asks";

    // Opened again, it shows the new sketch.
    ui.click("Drop_Panel/Viewport/Code");
    harness.step(0.5);
    // The buzzer adds lines to the sketch, so a greater count shows that the split was made up for
    // on opening.
    EXPECT_GT(view(kSketch).line_count(), lines);
}

}  // namespace
