/*
 * Hooks a listener to the making of block panels, for as long as the component is enabled, that
 * gives a panel's port list a filter for its block's kind.
 */
#include "sim/PortListFilter.h"

#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "sim/Simulator_Slots.h"

namespace {

void hang_filter(Block_ID& id) {
    const BlockProperties* panel = id.panel();
    const Arduino_Element* record = id.ardElement.get();
    engine::ui::Dropdown* dropdown = panel ? panel->Port_Dropdown.get() : nullptr;
    engine::SceneObject* list = dropdown ? dropdown->list_template() : nullptr;
    const auto kind = record ? Simulator_Slots::For_Block(record->Flowcontrol) : std::nullopt;
    // A block for which no kind comes back keeps its list as it is, and a list that already has
    // its filter does not get a second.
    if (!list || !kind || list->get_component<Simulator_Slots>()) return;
    list->add_component<Simulator_Slots>().port_dropdown_ID = *kind;
}

}  // namespace

void PortListFilter::on_enable() { listener_ = Block_ID::panel_made.add(hang_filter); }

void PortListFilter::on_disable() { Block_ID::panel_made.remove(listener_); }
