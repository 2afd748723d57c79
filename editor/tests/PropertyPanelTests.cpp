// The panels themselves: opening and closing on the block, the tabs' sizes and states, and the
// two directions of copying between panel and record.
#include <string>

#include "PanelTestSupport.h"
#include "engine/core/Time.h"
#include "UiDriver.h"
#include "editor/LocalBlockVariables.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "editor/PropertyTab.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "link/Manager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;
using State = PropertyTab::TabState;

// A panel is made when it opens and released when it closes: a closed block keeps its picture,
// slots and record, and a panel opened again shows what the record holds by then.
TEST_F(PanelTest, PanelIsMadeWhenItOpensAndReleasedWhenItCloses) {
    // The screen and the canvas reference resolution get the same size, so the canvas is not
    // scaled and a block placed at 300, 200 sits where the pointer looks for it.
    ui::Screen::set_size(1280, 720);
    SceneObject& surface = harness.require("Drop_Panel");
    surface.add_component<ui::Canvas>().set_reference_resolution({1280, 720});
    SceneObject& led = tree.make("Led-Block");
    ui::rect_of(led).place_at({300, 200}, ui::rect_of(led).size());
    testing_support::UiDriver pointer(harness);
    harness.frames(1);
    const std::string path = "Drop_Panel/Viewport/Drop_Content/" + led.name();
    // This reference stays good across closing and reopening because Block_ID sits on the block
    // itself, not on the panel that comes and goes.
    Block_ID& id = *led.get_component<Block_ID>();
    // A block that starts on the canvas shows its settings, with the button that closes them.
    ASSERT_TRUE(id.Properties && id.Properties->active_self());
    EXPECT_TRUE(harness.require(path + "/Shrink_Button").active_self());
    // Entered through the controls, so that their handlers carry the values into the record; the
    // "2" is looked for there once the panel is gone.
    pick(*id.panel()->State_Dropdown, "Off");
    type_into(*id.panel()->Delay_Inputfield, "2");

    pointer.click(path + "/Shrink_Button");
    // Properties is empty as soon as the click returns, while the child object is looked up only
    // after one more frame.
    EXPECT_FALSE(id.Properties);
    EXPECT_TRUE(harness.require(path + "/Expand_Button").active_self());
    EXPECT_FALSE(harness.require(path + "/Shrink_Button").active_self());
    harness.frames(1);
    EXPECT_EQ(led.find_child("Properties"), nullptr) << "its objects are gone";
    EXPECT_EQ(record_of(led).IdleTime(), "2");
    // Written straight to the record while there is no panel, so the "3" expected below can only
    // come from reading the record on opening: the delay typed before was "2".
    record_of(led).DurationTime("0");
    record_of(led).IdleTime("3");  // as a program opened or a recording writes it

    pointer.click(path + "/Expand_Button");
    ASSERT_TRUE(id.Properties && id.Properties->active_self());
    EXPECT_FALSE(harness.require(path + "/Expand_Button").active_self());
    // Fetched anew after the click, since a reference kept from the first panel would point at a
    // released object.
    BlockProperties& reopened = *id.panel();
    EXPECT_EQ(reopened.State_Dropdown->caption_text()->text(), "Off");
    EXPECT_EQ(reopened.Delay_Inputfield->text(), "3");
    EXPECT_EQ(led.find_child("Properties/Duration_Tab")->get_component<PropertyTab>()->state, State::HIDDEN)
        << "an Off block has no duration";
    EXPECT_EQ(record_of(led).IdleTime(), "3") << "showing the record changed nothing in it";
}

// On plain blocks the positions are part of the contract: a child inserted before index 2 would
// shift both buttons and fail here.
TEST_F(PanelTest, OpenCloseButtonsAreChildrenTwoAndThreeOfPlainBlocksAndFollowAShapesPictures) {
    for (const char* name : {"Led-Block", "Motor-Block", "Wait-Block"}) {
        SceneObject& block = tree.make(name);
        // An ASSERT, because child(3) below needs at least four children.
        ASSERT_GT(block.child_count(), 3u) << name;
        EXPECT_EQ(block.child(2).name(), "Expand_Button") << name;
        EXPECT_EQ(block.child(3).name(), "Shrink_Button") << name;
    }
    // REPEAT has "Bottom" at index 3, so its two buttons have to be looked up by name.
    SceneObject& repeat = tree.make("REPEAT-Block");
    EXPECT_EQ(repeat.child(3).name(), "Bottom");  // the body part the layout sizes
    EXPECT_NE(repeat.find_child("Expand_Button"), nullptr);
    EXPECT_NE(repeat.find_child("Shrink_Button"), nullptr);
}

// A tab on its own, with a content area of a given size.
struct LoneTab {
    // These are references only: the objects belong to the scene under the parent given to
    // lone_tab, so a LoneTab is usable just as long as they exist.
    SceneObject& holder;
    LocalBlockVariables& sizes;
    PropertyTab& tab;
    SceneObject& content;
};

// Builds a holder with the shared sizes, one tab, its icon and its content (always 60 high), wires
// them together and then wakes the tab. The saved state is set before waking, so a test can see
// what waking makes of it.
LoneTab lone_tab(SceneObject& parent, bool first, float content_width, State saved) {
    SceneObject& holder = ui::create_ui_object("Holder", &parent);
    // Switched off first, so the tab does not wake when it is added, at a moment when its icon,
    // content and sizes are still unset.
    holder.set_active(false);
    auto& sizes = holder.add_component<LocalBlockVariables>();
    SceneObject& tab_object = ui::create_ui_object("Speed_Tab", &holder);
    tab_object.add_component<ui::Image>();
    auto& tab = tab_object.add_component<PropertyTab>();
    SceneObject& icon = ui::create_ui_object("Icon", &tab_object);
    SceneObject& content = ui::create_ui_object("Content", &tab_object);
    content.add_component<ui::CanvasGroup>();
    ui::rect_of(content).place_at({0, 0}, {content_width, 60});
    tab.firstTab = first;
    tab._LocalBlock = &sizes;
    tab.TabIcon = &icon;
    tab.TabContent = &content;
    tab.state = saved;
    holder.set_active(true);  // wakes the tab
    return {holder, sizes, tab, content};
}

float width(const PropertyTab& tab) { return ui::rect_of(tab.object()).size().x; }

// Runs one tab through fold, hide and show, once as the first of its row and once as a later one.
// HideTab and ShowTab are each called twice to show that a repeat changes nothing.
TEST_F(PanelTest, TabWidthsFollowTheirContentAndTheirPlaceInTheRow) {
    struct Case {
        bool first;
        float expanded, collapsed, hidden;
    };
    // With content 300 wide, the first tab measures 145 folded and 300 + 145 + 25 = 470 open. A
    // later tab is 50 wider in both states, 195 and 520, and still takes 60 when hidden, where the
    // first takes 0.
    for (const Case c : {Case{true, 470, 145, 0}, Case{false, 520, 195, 60}}) {
        LoneTab t = lone_tab(tree.canvas(), c.first, 300, State::COLLAPSED);
        // The state saved as COLLAPSED does not survive waking: the tab comes up expanded.
        EXPECT_EQ(t.tab.state, State::EXPANDED);
        EXPECT_FLOAT_EQ(width(t.tab), c.expanded);
        t.tab.ExpandCollapse();
        EXPECT_EQ(t.tab.state, State::COLLAPSED);
        EXPECT_FLOAT_EQ(width(t.tab), c.collapsed);
        EXPECT_EQ(t.content.get_component<ui::CanvasGroup>()->alpha(), 0.0f);
        t.tab.HideTab();
        EXPECT_FLOAT_EQ(width(t.tab), c.hidden);
        // The first tab keeps its picture; the others lose it.
        EXPECT_EQ(t.tab.get_component<ui::Image>()->enabled(), c.first);
        EXPECT_FALSE(t.tab.TabIcon->active_self());
        t.tab.HideTab();
        EXPECT_FLOAT_EQ(width(t.tab), c.hidden);
        t.tab.ShowTab();
        // The tab was folded when it was hidden, yet showing it opens it; the earlier fold is not
        // restored.
        EXPECT_EQ(t.tab.state, State::EXPANDED);
        EXPECT_FLOAT_EQ(width(t.tab), c.expanded);
        EXPECT_TRUE(t.content.get_component<ui::CanvasGroup>()->interactable());
        // ShowTab is not a toggle: on a tab that is already open it leaves the state alone.
        t.tab.ShowTab();
        EXPECT_EQ(t.tab.state, State::EXPANDED);
    }
}

TEST_F(PanelTest, GrowingContentRaisesEveryTabOfTheBlockToTheTallestWholeHeight) {
    LoneTab a = lone_tab(tree.canvas(), true, 300, State::COLLAPSED);
    // The second tab has no icon or content of its own and shares only the sizes object, so the
    // height it takes below has to come from there.
    auto& other = ui::create_ui_object("Duration_Tab", &a.holder).add_component<PropertyTab>();
    other._LocalBlock = &a.sizes;
    // A height of 180.4 leaves the shared maximum at 100, but the width is handled apart from it
    // and still follows: 320 + 145 + 25 = 490.
    ui::rect_of(a.content).place_at({0, 0}, {320, 180.4f});
    harness.step(0.05);
    EXPECT_FLOAT_EQ(a.sizes.TAB_HEIGHT_MAX, 100);  // not a whole number: not recorded
    EXPECT_FLOAT_EQ(width(a.tab), 320 + 145 + 25);
    ui::rect_of(a.content).place_at({0, 0}, {340, 180});
    harness.step(0.05);
    EXPECT_FLOAT_EQ(a.sizes.TAB_HEIGHT_MAX, 180);
    // Tabs stand 30 higher than the recorded content height: 180 + 30 = 210, for the tab that grew
    // and for its neighbour alike.
    EXPECT_FLOAT_EQ(ui::rect_of(a.tab.object()).size().y, 210);
    EXPECT_FLOAT_EQ(ui::rect_of(other.object()).size().y, 210);
}

TEST_F(PanelTest, AnExpandedTabFollowsItsContentAtTheFixedStepAfterAResize) {
    LoneTab t = lone_tab(tree.canvas(), true, 300, State::COLLAPSED);
    // Frame lengths are given as parts of the fixed step, so the test decides whether a frame
    // contains one, whatever the configured step is.
    const double fixed = engine::Time::fixed_delta_time();
    harness.step(2 * fixed);
    ui::rect_of(t.content).place_at({0, 0}, {400, 60});
    harness.frame(fixed / 4);  // no fixed step in this frame
    // Still 300 + 145 + 25, the width for the old content: the resize is not noticed between fixed
    // steps.
    EXPECT_FLOAT_EQ(width(t.tab), 470);
    harness.frame(fixed);
    EXPECT_FLOAT_EQ(width(t.tab), 400 + 145 + 25);

    // Folded it stays folded; opened again it takes up what changed meanwhile.
    t.tab.ExpandCollapse();
    // The content shrinks from 400 to 200 while the tab is folded. The folded width stays 145, and
    // the new size shows only after reopening and one fixed step: 200 + 145 + 25 = 370.
    ui::rect_of(t.content).place_at({0, 0}, {200, 60});
    harness.step(2 * fixed);
    EXPECT_FLOAT_EQ(width(t.tab), 145);
    t.tab.ExpandCollapse();
    harness.frame(fixed);
    EXPECT_FLOAT_EQ(width(t.tab), 200 + 145 + 25);

    // A resize while the tab is asleep or switched off counts once it is back.
    t.holder.set_active(false);
    ui::rect_of(t.content).place_at({0, 0}, {250, 60});
    harness.step(2 * fixed);
    t.holder.set_active(true);
    harness.frame(fixed);
    EXPECT_FLOAT_EQ(width(t.tab), 250 + 145 + 25);
    t.tab.set_enabled(false);
    ui::rect_of(t.content).place_at({0, 0}, {280, 60});
    harness.step(2 * fixed);
    // With the component disabled the tab keeps 420, the width for content of 250, although the
    // content is already 280 wide.
    EXPECT_FLOAT_EQ(width(t.tab), 250 + 145 + 25);
    t.tab.set_enabled(true);
    harness.frame(fixed);
    EXPECT_FLOAT_EQ(width(t.tab), 280 + 145 + 25);
}

// Block_ID::Set_Properties goes from record to panel, the reverse of
// BlockProperties::Set_Properties, which goes from panel to record. Mixing up the two overwrites
// the side that was meant to be kept.
TEST_F(PanelTest, FillingThePanelSelectsStoredValuesIgnoringSpaces) {
    SceneObject& motor = tree.make("Motor-Block");
    Arduino_Element& e = record_of(motor);
    e.Motorport(" B ");
    e.MotorSpeed("35");
    e.MotorStage("sideways");  // no option carries it
    e.PreviousType("WITH");
    motor.get_component<Block_ID>()->Set_Properties();
    BlockProperties& p = panel_of(motor);
    EXPECT_TRUE(motor.get_component<Block_ID>()->Properties->active_self());
    EXPECT_EQ(p.Port_Dropdown->caption_text()->text(), "B");
    EXPECT_EQ(p.Speed_Inputfield->text(), "35");
    // A stored value that matches no option selects nothing, rather than falling back to the first
    // option, and the record keeps its text.
    EXPECT_EQ(p.Direction_Dropdown->value(), -1);
    EXPECT_EQ(e.MotorStage(), "sideways");  // -1 fired nothing
    EXPECT_EQ(p.Previous_Dropdown->value(), 1);
    // The port handler wrote the shown caption back.
    EXPECT_EQ(e.Generalport(), "B");
}

// No function name is put in the record, and filling must still go on to the Previous dropdown and
// the parallel toggle.
TEST_F(PanelTest, FunctionCallWithoutANameKeepsItsListButGetsPreviousAndParallel) {
    SceneObject& call = tree.make("FunctionUse-Block");
    Arduino_Element& e = record_of(call);
    e.PreviousType("WITH");
    e.Run_In_Parallel(true);
    call.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(panel_of(call).Previous_Dropdown->value(), 1);
    EXPECT_TRUE(panel_of(call).Run_In_Parallel_Toggle->is_on());
    // Read back from the record, since a toggle handler firing during the fill could have
    // overwritten the stored flag.
    EXPECT_TRUE(e.Run_In_Parallel());
}

TEST_F(PanelTest, PushingThePanelIntoTheRecordStoresWhatEachControlShows) {
    SceneObject& rgb = tree.make("RGB-Block");
    BlockProperties& p = panel_of(rgb);
    p.Red_Inputfield->set_text("12");
    // Above the range on purpose: 300 ends as 255 in the record and in the field itself, while 12
    // and 7 pass unchanged.
    p.Green_Inputfield->set_text("300");
    p.Blue_Inputfield->set_text("7");
    p.Delay_Inputfield->set_text("1.5");
    // Set without notifying, so the dropdown's handler does not run and the "WITH" checked below
    // must have been stored by Set_Properties.
    p.Previous_Dropdown->set_value_without_notify(1);
    p.Set_Properties();
    Arduino_Element& e = record_of(rgb);
    EXPECT_EQ(e.Red() + "," + e.Green() + "," + e.Blue(), "12,255,7");
    EXPECT_EQ(p.Green_Inputfield->text(), "255");
    EXPECT_EQ(e.IdleTime(), "1.5");
    EXPECT_EQ(e.PreviousType(), "WITH");
}

TEST_F(PanelTest, ADisabledPropertyTakesItsWholeTabAway) {
    SceneObject& led = tree.make("Led-Block");
    BlockProperties& p = panel_of(led);
    // The argument is the input field's object, and the tab to switch off is found among the
    // objects above it.
    BlockProperties::Disable_Property(p.Delay_Inputfield->object());
    EXPECT_FALSE(harness.require("Drop_Panel/Viewport/Drop_Content/" + led.name() + "/Properties/Delay_Tab").active_self());
    // An object with no tab above it changes nothing.
    BlockProperties::Disable_Property(tree.canvas());
    EXPECT_TRUE(tree.canvas().active_self());
}

}  // namespace

namespace {

// The language setting and the phrase store are shared by the whole process, so the constructor
// sets them before the test body makes a block and the destructor puts them back for the tests
// that follow.
class PanelInPortuguese : public PanelTest {
protected:
    PanelInPortuguese() {
        // Language 1 takes the second entry of each translations list, counting from 0: "Off"
        // becomes "Desligado".
        engine::Settings::set_int("lang", 1);
        PhraseStore::instance().clear();
        PhraseStore::instance().add_table(R"({"phrases": [
            {"name": "On For Duration", "translations": ["On for duration", "Ligado durante", "Encendido durante"]},
            {"name": "Off", "translations": ["Off", "Desligado", "Apagado"]},
            {"name": "Clockwise", "translations": ["Clockwise", "Sentido horario", "Horario"]}]})",
                                          "test.json");
    }
    ~PanelInPortuguese() override {
        PhraseStore::instance().clear();
        engine::Settings::set_int("lang", 0);
    }
};

TEST_F(PanelInPortuguese, StatesAndDirectionsAreOfferedInTheDisplayLanguage) {
    SceneObject& motor = tree.make("Motor-Block");
    BlockProperties& p = panel_of(motor);
    EXPECT_EQ(p.State_Dropdown->caption_text()->text(), "Ligado durante");
    EXPECT_EQ(p.Direction_Dropdown->caption_text()->text(), "Sentido horario");
    // The record keeps the state as displayed, and the translated word must still count as off:
    // the speed drops to "0".
    pick(*p.State_Dropdown, "Desligado");
    EXPECT_EQ(record_of(motor).State(), "Desligado");
    EXPECT_EQ(record_of(motor).MotorSpeed(), "0");
}

TEST_F(PanelTest, ArduinoModeOnSarventoLeavesNoTimingTabsAndAnOnOffChoice) {
    // The Manager flag and the mode are both set before the block is made, so the block is built
    // and its panel opened under them.
    auto& hub = SceneObject::create("Manager").add_component<Manager>();
    hub._isSarvento = true;
    tree.functions().Arduino_Mode(true);
    SceneObject& led = tree.make("Led-Block");
    led.find_child("Expand_Button")->get_component<ui::Button>()->press();
    BlockProperties& p = panel_of(led);
    for (const char* tab : {"Previous_Tab", "Delay_Tab", "Duration_Tab"})
        EXPECT_FALSE(led.find_child(std::string("Properties/") + tab)->active_self()) << tab;
    // Checked with ASSERT, since the next line reads option 0.
    ASSERT_EQ(p.State_Dropdown->options().size(), 2u);
    EXPECT_EQ(p.State_Dropdown->options()[0].text, "On");
    EXPECT_EQ(p.State_Dropdown->caption_text()->text(), "On");
}

TEST_F(PanelInPortuguese, StoredEnglishStateSelectsItsTranslatedOption) {
    SceneObject& motor = tree.make("Motor-Block");
    // Moves the dropdown off "Ligado durante" first; otherwise the final check would pass even if
    // filling the panel did nothing.
    pick(*panel_of(motor).State_Dropdown, "Desligado");
    record_of(motor).State("On For Duration");  // as a program file written in English holds it
    motor.get_component<Block_ID>()->Set_Properties();
    EXPECT_EQ(panel_of(motor).State_Dropdown->caption_text()->text(), "Ligado durante");
}

// Nothing is filled or pushed here: the values are those a new block starts with, such as speed
// 100, delay 0 and duration 1.
TEST_F(PanelTest, NewPanelsShowWhatTheirBlockHolds) {
    SceneObject& motor = tree.make("Motor-Block");
    BlockProperties& p = panel_of(motor);
    EXPECT_EQ(p.Speed_Inputfield->text(), "100");
    EXPECT_EQ(p.Delay_Inputfield->text(), "0");
    EXPECT_EQ(p.Duration_Inputfield->text(), "1");
    EXPECT_EQ(p.State_Dropdown->caption_text()->text(), "On For Duration");
    EXPECT_EQ(panel_of(tree.make("REPEAT-Block")).RepeatTimes_Inputfield->text(), "10");
}

TEST_F(PanelTest, ControlsMissingFromAPanelAreSkipped) {
    SceneObject& motor = tree.make("Motor-Block");
    BlockProperties& p = panel_of(motor);
    // Three controls are taken away, then filling, pushing and the state handler are each run,
    // because each of them touches controls that may be null.
    p.Speed_Inputfield = nullptr;
    p.Duration_Inputfield = nullptr;
    p.Direction_Dropdown = nullptr;
    motor.get_component<Block_ID>()->Set_Properties();
    p.Set_Properties();
    pick(*p.State_Dropdown, "Off");
    // Turning the state to Off zeroes speed and duration in the record itself, so it works without
    // the fields that would show them.
    EXPECT_EQ(record_of(motor).MotorSpeed(), "0");
    EXPECT_EQ(record_of(motor).DurationTime(), "0");
}

}  // namespace
