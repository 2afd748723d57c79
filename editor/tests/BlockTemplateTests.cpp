// The template table and the builder: stable names, one template per kind, and templates whose
// copies carry working slots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "foundation/state/Functions.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockTemplate.h"
#include "editor/BlockTemplateBuilder.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

using engine::SceneObject;

// insert() returns a pair whose second is false when the value was already in the set, so a
// repeated name or kind fails at the template that repeats it, not at the first one. The two sets
// persist over the whole loop, which makes the check cover the full table.
TEST(BlockTemplates, NamesAreUniqueAndEndInBlock) {
    std::set<std::string> names;
    std::set<Flowcontrols> kinds;
    for (const auto& t : block_templates()) {
        EXPECT_TRUE(names.insert(std::string(t.name)).second) << t.name;
        EXPECT_TRUE(kinds.insert(t.kind).second) << "second template for the kind of " << t.name;
        EXPECT_TRUE(std::string(t.name).ends_with("-Block")) << t.name;
        EXPECT_EQ(std::string(t.name).find('#'), std::string::npos) << t.name;
        EXPECT_NE(t.boards, 0) << t.name;
        EXPECT_NE(t.modes, 0) << t.name;
    }
}

TEST(BlockTemplates, NamesThatProgramFilesAndOtherPartsUseExist) {
    // The name and the enumerator are pinned as a pair because one can't be derived from the
    // other: "IFELSE-Block" stands for Else, "FunctionUse-Block" for FunctionsUse and
    // "SimpleTouch-Block" for SimpleTouchSensor. Renaming a template or giving it another kind
    // fails here.
    const std::pair<const char*, Flowcontrols> fixed[] = {
        {"Start-Block", Flowcontrols::Start},
        {"Setup-Block", Flowcontrols::Setup},
        {"Function-Block", Flowcontrols::Function},
        {"FunctionUse-Block", Flowcontrols::FunctionsUse},
        {"InitVar-Block", Flowcontrols::InitVar},
        {"Led-Block", Flowcontrols::Led},
        {"Motor-Block", Flowcontrols::Motor},
        {"Servo180-Block", Flowcontrols::Servo180},
        {"Servo360-Block", Flowcontrols::Servo360},
        {"Buzzer-Block", Flowcontrols::Buzzer},
        {"Wait-Block", Flowcontrols::Wait},
        {"Idle-Block", Flowcontrols::Idle},
        {"REPEAT-Block", Flowcontrols::Repeat},
        {"RepeatUntil-Block", Flowcontrols::RepeatUntil},
        {"WHILE-Block", Flowcontrols::While},
        {"IF-Block", Flowcontrols::If},
        {"IFELSE-Block", Flowcontrols::Else},
        {"IRLine-Block", Flowcontrols::IRLine},
        {"IRObject-Block", Flowcontrols::IRObject},
        {"SimpleTouch-Block", Flowcontrols::SimpleTouchSensor},
        {"ColorSensor-Block", Flowcontrols::ColorSensor},
        {"ProxColorSensor-Block", Flowcontrols::ProxColorSensor},
        {"Ultrasonic-Block", Flowcontrols::Ultrasonic},
        {"MPU6050-Block", Flowcontrols::MPU6050},
        {"Compass-Block", Flowcontrols::Compass},
        {"LWX_LineFollow-Block", Flowcontrols::LWX_Line_Follow},
        {"LWX_MoveForward-Block", Flowcontrols::LWX_MoveForward},
        {"LWX_MoveBackward-Block", Flowcontrols::LWX_MoveBackward},
        {"LWX_TurnRight-Block", Flowcontrols::LWX_TurnRight},
        {"LWX_TurnLeft-Block", Flowcontrols::LWX_TurnLeft},
        {"RGB-Block", Flowcontrols::RGB},
        {"RepeatDuration-Block", Flowcontrols::RepeatDuration},
        {"RepeatForever-Block", Flowcontrols::RepeatForever},
        {"SetVariable-Block", Flowcontrols::SetVariable},
        {"Variable-Block", Flowcontrols::Variable},
        {"ArithmeticOperators-Block", Flowcontrols::ArithmeticOperators},
        {"ArithmeticCheck-Block", Flowcontrols::ArithmeticCheck},
        {"LogicalOperator-Block", Flowcontrols::LogicalOperator},
        {"MoveForward-Block", Flowcontrols::MoveForward},
    };
    for (const auto& [name, kind] : fixed) {
        // The lookup yields a null pointer for an unknown name. ASSERT leaves the test at that
        // point, since the next line reads through the pointer; names later in the list are then
        // not checked.
        const BlockTemplate* t = find_block_template(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->kind, kind) << name;
    }
    // The lookup is case-sensitive: "Led-Block" is found above, the same letters in lower case are
    // not.
    EXPECT_EQ(find_block_template("led-block"), nullptr);
}

// These enumerators exist in Flowcontrols but must have no template. Adding a block for one of
// them means taking it out of this list.
TEST(BlockTemplates, KindsWithoutBehaviourHaveNoBlock) {
    for (const auto kind : {Flowcontrols::Null, Flowcontrols::Subroutine, Flowcontrols::Forward, Flowcontrols::Backward,
                            Flowcontrols::Clockwise, Flowcontrols::Anticlockwise, Flowcontrols::Touch,
                            Flowcontrols::SimpleColorSensor, Flowcontrols::Together})
        for (const auto& t : block_templates()) EXPECT_NE(t.kind, kind) << t.name;
}

// A TYPE_11 slot and is_Control_Parent must go together in both directions: a body slot without
// the flag fails, and so does the flag without a body slot. The part names are checked along the
// way, so a TYPE_12 slot sits on the Middle part and a container's TYPE_10 slot on the Bottom
// part.
TEST(BlockTemplates, ContainersAreRecognisedByTheirFlagAndPartNames) {
    for (const auto& t : block_templates()) {
        bool has_body = false;
        for (const auto& slot : t.slots) {
            // Accumulated with |=, so one body slot is enough wherever it stands in the list and a
            // later slot of another type doesn't clear the result.
            has_body |= slot.type == SlotType::TYPE_11;
            if (slot.type == SlotType::TYPE_12) EXPECT_EQ(slot.part, SlotPart::Middle) << t.name;
            if (t.is_Control_Parent && slot.type == SlotType::TYPE_10) EXPECT_EQ(slot.part, SlotPart::Bottom) << t.name;
        }
        EXPECT_EQ(has_body, t.is_Control_Parent) << t.name;
        // This holds in one direction only: a block container is a control parent, but a control
        // parent need not be a block container.
        if (t.is_Block_Container) EXPECT_TRUE(t.is_Control_Parent) << t.name;
    }
}

// Members are constructed in the order they are declared and destroyed in reverse, so the harness
// exists before the tree and outlives it. Keep that order.
class BuiltTemplates : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;
};

TEST_F(BuiltTemplates, EveryCopyHasItsSlotsWithPicturesOwnedByTheCopy) {
    for (const auto& t : block_templates()) {
        SceneObject& copy = tree.make(std::string(t.name));
        const auto* id = copy.get_component<Block_ID>();
        const auto* record = copy.get_component<Arduino_Element>();
        // Both pointers are read in the lines that follow, so a missing component has to end the
        // test here.
        ASSERT_NE(id, nullptr) << t.name;
        ASSERT_NE(record, nullptr) << t.name;
        // The copy's Block_ID must point to the record on the same copy; a pointer left on the
        // template's record would differ.
        EXPECT_EQ(id->ardElement, record) << t.name;
        EXPECT_EQ(record->Flowcontrol, t.kind) << t.name;
        EXPECT_EQ(record->block_type, t.block_type) << t.name;
        EXPECT_EQ(record->is_Control_Parent, t.is_Control_Parent) << t.name;
        EXPECT_EQ(copy.tag(), t.tag) << t.name;
        // The loop below indexes id->Slots by the template's slot count, so unequal sizes must
        // stop the test before it starts.
        ASSERT_EQ(id->Slots.size(), t.slots.size()) << t.name;
        for (std::size_t i = 0; i < t.slots.size(); ++i) {
            const Drop_Slot* slot = id->Slots[i].get();
            ASSERT_NE(slot, nullptr) << t.name;
            // A slot reference that still led to the template's own object would pass the null
            // check and match in type; only the parentage tells it apart.
            EXPECT_TRUE(slot->object().is_child_of(copy)) << t.name << " slot " << i << " points into the template";
            EXPECT_EQ(slot->Parent, &copy) << t.name;
            EXPECT_EQ(slot->slotType, t.slots[i].type) << t.name;
            EXPECT_EQ(slot->object().child_count(), 1u) << t.name;
            EXPECT_TRUE(slot->lit_picture) << t.name;
            // At rest the slot's single child carries no Image, although lit_picture is already
            // set.
            EXPECT_EQ(slot->object().child(0).get_component<engine::ui::Image>(), nullptr) << t.name << " draws a glow at rest";
            // accepts is a bit mask. Masking out AcceptsBlockF gives the expected answer for
            // either outcome, so slots that must refuse the tag are checked as well as those that
            // take it.
            EXPECT_EQ(slot->Check_For_Allowed_Slots("BlockF"), (t.slots[i].accepts & AcceptsBlockF) != 0) << t.name;
        }
        // Compared as a boolean in both directions: a "BlockF" block other than Start and Setup
        // needs a linker, and every other block must have none.
        const bool with_line = t.tag == "BlockF" && t.kind != Flowcontrols::Start && t.kind != Flowcontrols::Setup;
        EXPECT_EQ(static_cast<bool>(record->linker), with_line) << t.name;
        if (record->linker) EXPECT_TRUE(record->linker->is_child_of(copy)) << t.name;
        // Kinds with other settings have a panel too, made when it opens.
        if (t.has_previous_choice || Block_ID::registers_port_dropdown(t.kind) ||
            Block_ID::port_options_for(t.kind, false, false, true))
            EXPECT_TRUE(id->has_panel()) << t.name;
    }
}

}  // namespace
