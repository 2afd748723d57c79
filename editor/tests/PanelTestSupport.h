#pragma once
// What the panel tests share: a canvas with blocks made from the real templates, their panels,
// and typing into a panel's controls as a user leaves them.
#include <gtest/gtest.h>

#include <string>

#include "BlockTree.h"
#include "EngineHarness.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

class PanelTest : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
    testing_support::BlockTree tree;

    // The block's panel, opened as its button opens it.
    static BlockProperties& panel_of(const engine::SceneObject& block) {
        auto* id = block.get_component<Block_ID>();
        BlockProperties* panel = id ? id->open_panel() : nullptr;
        EXPECT_TRUE(panel) << block.name() << " has no panel";
        return *panel;
    }
    static Arduino_Element& record_of(const engine::SceneObject& block) {
        return testing_support::BlockTree::record(block);
    }
    // The user types text and leaves the field.
    static void type_into(engine::ui::InputField& field, const std::string& text) {
        field.set_text(text);
        field.on_end_edit.invoke(field.text());
    }
    // The user picks the option with that text.
    static void pick(engine::ui::Dropdown& dropdown, const std::string& option) {
        const auto& options = dropdown.options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == option) {
                dropdown.set_value(static_cast<int>(i));
                return;
            }
        ADD_FAILURE() << "no option " << option;
    }
};
