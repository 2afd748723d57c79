/*
 * Drives the real editor scene so that port panel tests can act as a mouse user would. A test
 * calls open() first, since the drags go through the gestures object it creates. The lookups then
 * find slots and palette homes through the scene's singletons, and the drag helpers turn them into
 * screen points. Drags and the list opener also step the harness, so the scene has reacted before
 * the test looks at it.
 */
#pragma once
// The real editor scene opened on a board, with the port panel's slots and palette homes at hand
// and blocks dragged onto the slots with the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "sim/SimulatorManager.h"

namespace port_panel_test {

using engine::SceneObject;
using testing_support::EditorBoard;

class PortPanel : public ::testing::Test {
protected:
    void open(EditorBoard board) { editor = std::make_unique<testing_support::EditorGestures>(harness, board); }

    SceneObject& slots() const { return *Panel_Animation::Instance->slots; }
    // Throws on an unknown label, so a mistyped port ends the test with its name instead of a null
    // dereference.
    SceneObject& slot(const std::string& label) const {
        SceneObject* found = port_panel::slot_named(slots(), label);
        if (!found) throw std::logic_error("no slot " + label);
        return *found;
    }
    SceneObject* home(const std::string& name) const { return SimulatorManager::instance->ReturnInitialParent(name); }
    static engine::Vec2 centre(const SceneObject& object) {
        const auto rect = engine::ui::rect_of(object).screen_rect();
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
    // Drags the block waiting in a palette home onto a slot (or wherever) with the mouse.
    void drag_from_home(const std::string& home_name, engine::Vec2 to) {
        SceneObject* from = home(home_name);
        // A failed assertion leaves this helper alone; the calling test still runs its next
        // checks.
        ASSERT_TRUE(from && from->child_count() > 0) << home_name << " holds no block";
        editor->pointer().drag(centre(from->child(0)), to);
        harness.step(0.1);
    }
    void drag_to_slot(const std::string& home_name, const std::string& label) { drag_from_home(home_name, centre(slot(label))); }
    // Opens a program block's port dropdown: the rows it shows.
    std::vector<engine::ui::Toggle*> open_port_list(SceneObject& block) {
        auto* properties = block.get_component<Block_ID>()->open_panel();
        engine::ui::Dropdown& dropdown = *properties->Port_Dropdown;
        dropdown.show();
        harness.frames(2);
        std::vector<engine::ui::Toggle*> rows;
        // A dropdown without a list gives no rows, and rows whose own object is inactive are left
        // out.
        if (SceneObject* list = dropdown.list_object())
            for (auto* toggle : list->get_components_in_children<engine::ui::Toggle>(true))
                if (toggle->object().active_self()) rows.push_back(toggle);
        return rows;
    }
    // Gives an empty text when the panel or its text component is absent.
    std::string shown_message() const {
        const auto* panel = Panel_Animation::Instance->error_message_Panel.get();
        const auto* text = panel ? panel->object().child(1).get_component<engine::ui::Text>() : nullptr;
        return text ? text->text() : "";
    }

    // Declared before the editor, which is built on it, so that it is destroyed after the editor.
    testing_support::EngineHarness harness;
    std::unique_ptr<testing_support::EditorGestures> editor;
};

}  // namespace port_panel_test
