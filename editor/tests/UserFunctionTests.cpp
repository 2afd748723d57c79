// User functions and variables set up through their panels in the real editor scene: the names
// the call and variable blocks offer, what the script says, and how the choices follow renames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EditorGestures.h"
#include "Golden.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/VariableTypeValidator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "editor/BlockLists.h"

using engine::SceneObject;
using testing_support::EditorBoard;
using testing_support::EditorGestures;
using S = SlotType;

namespace {

// Programs are built here the way a user builds them: blocks are dropped into slots or on the
// canvas, then named and set through their panels. The checks read a block's record, the options
// in its dropdown or the script that send_file returns. Every drop is followed by editor.settle()
// before the block's panel or record is used. Functions and variables must be declared before
// another block can choose them by name, because choose only finds options that are already in the
// list.
SceneObject& slot(const SceneObject& host, S type) { return EditorGestures::slot_of(host, type); }
// The block must carry an Arduino_Element, as the result is dereferenced without a check.
Arduino_Element& record(const SceneObject& block) { return *block.get_component<Arduino_Element>(); }
// The block's panel, opened as its button opens it.
BlockProperties& panel(const SceneObject& block) { return *block.get_component<Block_ID>()->open_panel(); }

// Types into a panel field and leaves it, as a child does.
void type_into(engine::ui::InputField& field, const std::string& text) {
    field.set_text(text);
    // Setting the text alone is not leaving the field, so the end-of-edit event is raised here to
    // let the panel take the name over.
    field.on_end_edit.invoke(text);
}

void choose(engine::ui::Dropdown& choice, const std::string& option) {
    for (std::size_t i = 0; i < choice.options().size(); ++i)
        if (choice.options()[i].text == option) return choice.set_value(static_cast<int>(i));
    // Recorded without stopping the test. A name that was never declared, or a list not yet
    // refreshed, ends up here.
    ADD_FAILURE() << "no option " << option;
}

// Keeps the order of the dropdown, so tests can check where an entry stands as well as whether it
// is there.
std::vector<std::string> offered(engine::ui::Dropdown& choice) {
    std::vector<std::string> texts;
    for (const auto& option : choice.options()) texts.push_back(option.text);
    return texts;
}

class UserFunctions : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    // Holds a reference to the harness and is therefore declared after it, so it is also destroyed
    // first.
    EditorGestures editor{harness, EditorBoard::Dorv};

    // Drops a function on the free canvas and names it. Callers pass positions well apart, so a
    // new block does not land on an earlier one.
    SceneObject& function(const std::string& name, engine::Vec2 at) {
        SceneObject& block = editor.drop_new_at("Function-Block", at);
        editor.settle();
        type_into(*panel(block).FunctionName_Inputfield, name);
        return block;
    }
    // Makes a variable declaration. The type is chosen first and the name typed last.
    SceneObject& declaration(const std::string& name, const std::string& type, engine::Vec2 at) {
        SceneObject& block = editor.drop_new_at("InitVar-Block", at);
        editor.settle();
        choose(*panel(block).VarType_Dropdown, type);
        type_into(*panel(block).VarName_Inputfield, name);
        return block;
    }
    // Drops a call into the given slot and picks the function by name, which must already exist at
    // that point.
    SceneObject& call(const std::string& name, const SceneObject& into) {
        SceneObject& block = editor.drop_new("FunctionUse-Block", into);
        editor.settle();
        choose(*panel(block).Choose_Function_Dropdown, name);
        return block;
    }
};

// The directory comes from the build, so the comparison does not depend on where the tests are
// started.
std::filesystem::path golden(const std::string& file) { return std::filesystem::path(ZZ_CODEGEN_GOLDEN_DIR) / file; }

TEST_F(UserFunctions, AFunctionCalledTwiceAndTwoVariablesSetAndComparedMakeTheExpectedScript) {
    SceneObject& blink = function("blink", {900, 150});
    SceneObject& first_led = editor.drop_new("Led-Block", slot(blink, S::TYPE_10));
    editor.settle();
    // Statements are chained by dropping each block into the TYPE_10 slot of the one before it,
    // here the second light after the first inside the function body.
    SceneObject& second_led = editor.drop_new("Led-Block", slot(first_led, S::TYPE_10));
    editor.settle();
    choose(*panel(first_led).Port_Dropdown, "1");
    choose(*panel(second_led).Port_Dropdown, "2");
    declaration("count", "int", {1300, 150});
    declaration("ready", "boolean", {1300, 450});

    SceneObject& first_call = call("blink", slot(editor.start(), S::TYPE_10));
    SceneObject& set_count = editor.drop_new("SetVariable-Block", slot(first_call, S::TYPE_10));
    editor.settle();
    choose(*panel(set_count).Variable_Dropdown, "count");
    type_into(*panel(set_count).VarInteger_Inputfield, "5");
    SceneObject& set_ready = editor.drop_new("SetVariable-Block", slot(set_count, S::TYPE_10));
    editor.settle();
    choose(*panel(set_ready).Variable_Dropdown, "ready");
    // The panel swaps its value widgets over the following frames, so these have to pass before
    // checking which one is active.
    harness.frames(2);
    // A boolean variable is set from true/false, not from a number.
    EXPECT_TRUE(panel(set_ready).VarBoolean_Dropdown->object().active_self());
    EXPECT_FALSE(panel(set_ready).VarInteger_Inputfield->object().active_self());
    choose(*panel(set_ready).VarBoolean_Dropdown, "true");

    SceneObject& test = editor.drop_new("IF-Block", slot(set_ready, S::TYPE_10));
    editor.settle();
    // On the IF block the TYPE_20 slot takes the condition, while the TYPE_11 slot used further
    // down takes the body.
    SceneObject& compare = editor.drop_new("ArithmeticCheck-Block", slot(test, S::TYPE_20));
    editor.settle();
    // The variable is dropped into the comparison itself and becomes its other operand, beside the
    // number set below.
    SceneObject& counted = editor.drop_new("Variable-Block", slot(compare, S::TYPE_20));
    editor.settle();
    choose(*panel(counted).Variable_Dropdown, "count");
    // The typed right-hand operand of the comparison block.
    record(compare).Arithmetic_Check_Right_Value("3");
    call("blink", slot(test, S::TYPE_11));
    editor.settle();

    // Compares the whole script with the stored one, so the order of declarations, calls and
    // nested blocks is covered too.
    EXPECT_TRUE(testing_support::matches_golden(editor.send_file(), golden("editor_functions_and_variables.vyn")));
}

// The second declaration of "var" is renamed by the canvas's unique-name rule, and the script
// declares both: the new name is the child's, not one the generators keep for themselves.
TEST_F(UserFunctions, TwoDeclarationsDraggedInOneAfterTheOtherAreBothInTheScript) {
    // Neither declaration is given a name, so both would be called "var" if the canvas did not
    // step in.
    SceneObject& first = editor.drop_new_at("InitVar-Block", {1300, 150});
    editor.settle();
    SceneObject& second = editor.drop_new_at("InitVar-Block", {1300, 450});
    editor.settle();
    const std::string renamed = record(second).VariableNameSet();
    EXPECT_EQ(record(first).VariableNameSet(), "var");
    // Stops here if nothing was renamed, since the script search for the second name would then
    // simply find the first one again.
    ASSERT_NE(renamed, "var");
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the new name begins with "var".
    EXPECT_EQ(renamed.rfind("var", 0), 0u) << renamed;
    EXPECT_EQ(panel(second).VarName_Inputfield->text(), renamed);
    const std::string script = editor.send_file();
    // The comma ends the name. Without it, a longer name such as "var1" would also satisfy the
    // search for "var".
    EXPECT_NE(script.find("INT: var,"), std::string::npos) << script;
    EXPECT_NE(script.find("INT: " + renamed + ","), std::string::npos) << script;
}

// A new call offers the program's first function at once; a call whose function is gone keeps
// naming it rather than calling another one.
TEST_F(UserFunctions, ANewCallTakesTheFirstFunctionAndAMissingOneIsNotReplaced) {
    function("blink", {900, 150});
    SceneObject& fresh = editor.drop_new("FunctionUse-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    // No choice was made in the panel: the name was put into the record when the call was dropped.
    EXPECT_EQ(record(fresh).FunctionUseName(), "blink");

    SceneObject& lost = editor.drop_new("FunctionUse-Block", slot(fresh, S::TYPE_10));
    editor.settle();
    // Sets up a call whose function does not exist: the record names "dance" and the dropdown has
    // nothing selected. The value is set without notifying, so no listener overwrites the name
    // again.
    record(lost).FunctionUseName("dance");
    panel(lost).Choose_Function_Dropdown->set_value_without_notify(-1);
    // Adding a function changes the lists of all calls, which is the moment when a missing name
    // could be replaced by mistake.
    function("beep", {900, 500});
    EXPECT_EQ(record(lost).FunctionUseName(), "dance");
    EXPECT_EQ(panel(lost).Choose_Function_Dropdown->value(), -1);
    EXPECT_EQ(record(fresh).FunctionUseName(), "blink");
}

TEST_F(UserFunctions, EveryCallOffersEveryFunctionAndFollowsARename) {
    function("blink", {900, 150});
    SceneObject& beep = function("beep", {900, 500});
    SceneObject& first = call("blink", slot(editor.start(), S::TYPE_10));
    SceneObject& second = call("beep", slot(first, S::TYPE_10));
    editor.settle();
    // Functions are listed in the order in which they were made.
    const std::vector<std::string> both{"blink", "beep"};
    EXPECT_EQ(offered(*panel(first).Choose_Function_Dropdown), both);
    EXPECT_EQ(offered(*panel(second).Choose_Function_Dropdown), both);

    // The rename happens on the function block only. The calls are not touched, yet their lists
    // and the second call's record must follow.
    type_into(*panel(beep).FunctionName_Inputfield, "buzz");
    const std::vector<std::string> renamed{"blink", "buzz"};
    EXPECT_EQ(offered(*panel(first).Choose_Function_Dropdown), renamed);
    EXPECT_EQ(offered(*panel(second).Choose_Function_Dropdown), renamed);
    EXPECT_EQ(record(second).FunctionUseName(), "buzz");
    EXPECT_EQ(record(first).FunctionUseName(), "blink");
    const std::string script = editor.send_file();
    EXPECT_NE(script.find("FUNCTION: buzz"), std::string::npos) << script;
    EXPECT_NE(script.find("CALLFUNCTION: buzz"), std::string::npos) << script;
    // The old name may not survive anywhere in the script, neither in the definition nor in the
    // call.
    EXPECT_EQ(script.find("beep"), std::string::npos) << script;
}

TEST_F(UserFunctions, ACallKeepsItsFunctionWhenAnotherOneIsDeleted) {
    SceneObject& blink = function("blink", {900, 150});
    function("beep", {900, 500});
    SceneObject& beeping = call("beep", slot(editor.start(), S::TYPE_10));
    // Removing "blink" moves "beep" from index 1 to index 0. The call has to follow the name:
    // holding on to the old index would point past the end of the list.
    editor.drop_in_bin(blink);
    editor.settle();
    EXPECT_EQ(offered(*panel(beeping).Choose_Function_Dropdown), std::vector<std::string>{"beep"});
    EXPECT_EQ(record(beeping).FunctionUseName(), "beep");
}

TEST_F(UserFunctions, HidingAFunctionFromItsCallMakesItInvisibleAndShowingBringsItBack) {
    SceneObject& blink = function("blink", {900, 150});
    SceneObject& calling = call("blink", slot(editor.start(), S::TYPE_10));
    auto& choice = *panel(calling).Choose_Function_Dropdown;
    // The function to hide is the one currently selected in this dropdown, so the call must have
    // made its choice first.
    BlockLists::Hide_Function(*Functions::Instance, choice);
    // Looked up after hiding, and checked for null before use. The same group is read again once
    // the function is shown.
    auto* group = blink.get_component<engine::ui::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Alpha alone would leave an unseen block that still catches the pointer, so raycasts and
    // interaction must be off as well.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->blocks_raycasts());
    EXPECT_FALSE(group->interactable());
    BlockLists::Show_Function(*Functions::Instance, choice);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocks_raycasts());
    EXPECT_TRUE(group->interactable());
}

TEST_F(UserFunctions, AVariableListShrinksWithItsDeclarations) {
    SceneObject& a = declaration("a", "int", {1300, 150});
    SceneObject& b = declaration("b", "float", {1300, 450});
    declaration("c", "int", {1300, 750});
    SceneObject& setter = editor.drop_new("SetVariable-Block", slot(editor.start(), S::TYPE_10));
    editor.settle();
    EXPECT_EQ(offered(*panel(setter).Variable_Dropdown), (std::vector<std::string>{"a", "b", "c"}));
    // Takes the middle entry, so that the deletions below first shift the selected variable and
    // then remove it.
    choose(*panel(setter).Variable_Dropdown, "b");
    harness.frames(2);
    // A float variable takes a decimal value.
    EXPECT_EQ(panel(setter).Variable_Dropdown->get_component<VariableTypeValidator>()->currentVarType, VariableType::FLOAT);
    EXPECT_TRUE(panel(setter).VarFloat_Inputfield->object().active_self());
    // With "a" gone, "b" moves from index 1 to index 0. Deleting "b" as well then takes away the
    // selected variable itself.
    editor.drop_in_bin(a);
    editor.settle();
    editor.drop_in_bin(b);
    editor.settle();
    EXPECT_EQ(offered(*panel(setter).Variable_Dropdown), std::vector<std::string>{"c"});
    // The selection falls to the one variable left, and the record is rewritten to match. This
    // differs from a call with nothing selected, which keeps the name of its missing function.
    EXPECT_EQ(panel(setter).Variable_Dropdown->value(), 0);
    EXPECT_EQ(record(setter).VariableNameSet(), "c");
}

}  // namespace
