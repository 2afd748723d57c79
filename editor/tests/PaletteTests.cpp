// The palette of each board and mode: which cells it offers, the waiting blocks in them, the
// registry of templates and the category tabs.
#include <gtest/gtest.h>

#include <set>

#include "EditorGestures.h"
#include "foundation/widgets/TipTextManager.h"
#include "editor/BlockArt.h"
#include "editor/BlockLook.h"
#include "editor/BlockTemplate.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "editor/TabCategories.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;

namespace {

// Opens the editor on a board, checks which blocks its palette offers, and drives the category
// tabs. BoardPalettes walks the cells held by Commands_Inventory::Instance and ties each one to
// its template and its category's section. PaletteTabs calls Change_Category() or moves the
// content, lets harness time pass, and reads back the scroll position and the highlighted index.
// The tests build EditorGestures before they look anything up in the palette.
struct BoardCase {
    const char* name;
    EditorBoard board;
    std::vector<const char*> offered;
    std::vector<const char*> not_offered;
};

class BoardPalettes : public ::testing::TestWithParam<BoardCase> {};

TEST_P(BoardPalettes, EveryCellOffersATemplateOfTheBoardWithOneWaitingBlock) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, GetParam().board);
    for (const char* name : GetParam().offered) EXPECT_NE(editor.cell(name), nullptr) << name;
    for (const char* name : GetParam().not_offered) EXPECT_EQ(editor.cell(name), nullptr) << name;
    // Stops here when there is no inventory, since everything below goes through this pointer.
    ASSERT_NE(Commands_Inventory::Instance, nullptr);
    std::set<std::string> cells;
    for (const auto& cell : Commands_Inventory::Instance->all_blocks_parents) {
        SceneObject& holder = cell->object();
        cells.insert(holder.name());
        // Exactly two children are required: the waiting block is the one at index 1, and a second
        // copy left in the cell would raise the count. It is an ASSERT because child(1) is read
        // next.
        ASSERT_EQ(holder.child_count(), 2u) << holder.name();
        EXPECT_EQ(holder.child(1).name(), holder.name());
        // Its section is its category's.
        const BlockTemplate* descriptor = find_block_template(holder.name());
        ASSERT_NE(descriptor, nullptr) << holder.name();
        // The chain runs from the template's kind to its category and on to that category's title,
        // which must be the name of the object the cell sits in.
        EXPECT_EQ(holder.parent()->name(), category_title(block_category(descriptor->kind))) << holder.name();
    }
    // The registry holds every template whatever the board: the program loader finds them there.
    for (const auto& descriptor : block_templates())
        EXPECT_NE(Commands_Inventory::Instance->Return_Inventory_Item(descriptor.name), nullptr) << descriptor.name;
    // No board offers the start block in its palette. The names gathered in the loop above are
    // what this looks through.
    EXPECT_EQ(cells.count("Start-Block"), 0u);
}

// The lambda at the end names each run after its case. GoogleTest accepts only letters, digits and
// underscores there and wants the names unique, so a new board needs such a name. Sarvento and
// SarventoArduino mirror each other: Wait and Repeat are offered by the first and refused by the
// second, Setup and Delay the other way round.
INSTANTIATE_TEST_SUITE_P(
    Editor, BoardPalettes,
    ::testing::Values(
        BoardCase{"Dorv", EditorBoard::Dorv, {"Motor-Block", "Led-Block", "REPEAT-Block", "Wait-Block"},
                  {"LWX_Motor-Block", "Setup-Block", "Delay-Block"}},
        BoardCase{"Kalmo", EditorBoard::Kalmo, {"Motor-Block", "Ultrasonic-Block"}, {"LWX_Motor-Block"}},
        BoardCase{"BlueDorv", EditorBoard::BlueDorv, {"Motor-Block", "IRLine-Block"}, {"DigitalWrite-Block"}},
        BoardCase{"Veka", EditorBoard::Veka, {"Motor-Block", "Servo180-Block"}, {"Setup-Block", "LWX_Speaker-Block"}},
        BoardCase{"Sarvento", EditorBoard::Sarvento, {"Wait-Block", "REPEAT-Block"}, {"Setup-Block", "Delay-Block"}},
        BoardCase{"SarventoArduino", EditorBoard::SarventoArduino, {"Setup-Block", "Delay-Block", "DigitalWrite-Block"},
                  {"Wait-Block", "REPEAT-Block"}},
        BoardCase{"Quillan", EditorBoard::Quillan, {"LWX_Motor-Block", "LWX_LineFollow-Block", "Wait-Block"},
                  {"Motor-Block", "Led-Block"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lookup neither ignores case nor strips a suffix, so "Motor-Block#1" finds nothing although
// "Motor-Block" exists.
TEST(PaletteRegistry, TemplateNamesMatchExactly) {
    testing_support::EngineHarness harness;
    EditorGestures editor(harness, EditorBoard::Dorv);
    EXPECT_NE(Commands_Inventory::Instance->Return_Inventory_Item("Motor-Block"), nullptr);
    EXPECT_EQ(Commands_Inventory::Instance->Return_Inventory_Item("motor-Block"), nullptr);
    EXPECT_EQ(Commands_Inventory::Instance->Return_Inventory_Item("Motor-Block#1"), nullptr);
}

class PaletteTabs : public ::testing::Test {
protected:
    // Looked up anew on each call, and the path must exist, so a test calls this only after
    // building its EditorGestures.
    TabCategories& tabs() { return *harness.require("Editor_Canvas/Palette/Blocks").get_component<TabCategories>(); }
    // The content's y falls as the palette scrolls down. Negated, it compares directly with a
    // section's top: y of -100 means scrolled by 100.
    float scrolled() { return -engine::ui::rect_of(*tabs().Content).anchored_position().y; }
    testing_support::EngineHarness harness;
};

TEST_F(PaletteTabs, BeforeTheSectionsAreMeasuredTabsUseTheDefaultStarts) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    // Stands alone, outside the scene, so no section has been measured for it and the built-in
    // starts show.
    TabCategories fresh;
    EXPECT_EQ(fresh.SENSORS_HEIGHT, 592);
    EXPECT_EQ(fresh.CONTROL_HEIGHT, 827);
    EXPECT_EQ(fresh.OPERATORS_HEIGHT, 1282);
    EXPECT_EQ(fresh.FUNCTIONS_HEIGHT, 1465);
    // Functions and Variables share 1465 among the defaults; they come apart only through
    // measuring.
    EXPECT_EQ(fresh.VARIABLES_HEIGHT, 1465);
    EXPECT_EQ(fresh.ADVANCED_HEIGHT, 1665);
}

TEST_F(PaletteTabs, ATabScrollsToItsSectionAndTheHighlightFollowsTheScrolling) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    const auto section_top = [&](const char* name) {
        return engine::ui::rect_of(*tabs().Content->find_child(name)).anchored_position().y;
    };
    struct Case {
        int tab;
        const char* section;
    };
    // The order jumps forward, back and to the first tab, so scrolling is tested in both
    // directions and from different places.
    for (const Case c : {Case{4, "Functions"}, Case{5, "Variables"}, Case{2, "Control"}, Case{0, "Output"}}) {
        tabs().Change_Category(c.tab);
        // Longer than the tab animation, which the last test in this file finds finished 0.12
        // seconds after a press.
        harness.step(0.2);
        // The scroll comes to rest 2 units past the section's top.
        EXPECT_NEAR(scrolled(), section_top(c.section) + 2, 0.5) << c.section;
        EXPECT_EQ(tabs().currentIndex, c.tab);
        // The selected tab is 40 wide, which is how the highlight is told here.
        EXPECT_EQ(engine::ui::rect_of(*tabs().tabs[static_cast<std::size_t>(c.tab)]).size_delta().x, 40);
    }
    // Scrolling by hand into the Sensors section moves the highlight there.
    engine::ui::rect_of(*tabs().Content).set_anchored_position({0, -(section_top("Sensors") + 10)});
    harness.frames(1);
    EXPECT_EQ(tabs().currentIndex, 1);
}

// One notch of the wheel over the palette moves it by about three rows of blocks.
TEST_F(PaletteTabs, ANotchOfTheWheelMovesAboutThreeRowsOfBlocks) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    const SceneObject& output = *tabs().Content->find_child("Output");
    // The distance between two neighbouring children gives the height of a row. Counting starts at
    // child 1, leaving out the first child.
    const float row = engine::ui::rect_of(output.child(2)).anchored_position().y - engine::ui::rect_of(output.child(1)).anchored_position().y;
    // Guards the division below against a zero row height when nothing was laid out.
    ASSERT_GT(row, 0);
    const float before = scrolled();
    editor.pointer().scroll("Editor_Canvas/Palette/Blocks/Viewport", {0, -1});
    harness.frames(1);
    // Anything from 2.4 to 3.6 rows passes.
    EXPECT_NEAR((scrolled() - before) / row, 3, 0.6);
}

// Each tab tells its category's name.
TEST_F(PaletteTabs, EveryTabHasItsCategorysNameAsItsTip) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    std::vector<std::string> tips;
    // A tab without a tip is skipped here but still fails the test, because the list then comes
    // out shorter than the seven names, whose order counts as well.
    for (const auto& tab : tabs().tabs)
        if (auto* tip = tab->get_component<TipTextManager>()) tips.push_back(tip->the_name);
    EXPECT_EQ(tips, (std::vector<std::string>{"Output", "Sensors", "Control", "Operators", "Functions", "Variables", "Advanced"}));
}

TEST_F(PaletteTabs, PressingATabTwiceKeepsAnimatingForTheWholeTimeAfterTheSecondPress) {
    EditorGestures editor(harness, EditorBoard::Dorv);
    tabs().Change_Category(2);
    harness.step(0.05);
    tabs().Change_Category(3);
    harness.step(0.07);
    // By now 0.12 seconds have passed since the first press but only 0.07 since the second, and
    // the animation must still run. After another 0.05, at 0.12 from the second press, it must
    // have stopped.
    EXPECT_TRUE(tabs().allow_update);
    harness.step(0.05);
    EXPECT_FALSE(tabs().allow_update);
}

}  // namespace
