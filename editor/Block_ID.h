#pragma once
// The slot registry of a block: its connectors in template order, its record, its property panel,
// and the port option lists per board that fill the panel's Port dropdown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include "foundation/services/Flowcontrols.h"

namespace engine {
class SceneObject;
namespace ui {
struct DropdownOption;
}
}  // namespace engine

class Arduino_Element;
class Drop_Slot;
class PropertyTab;

class Block_ID : public engine::Copyable<Block_ID> {
public:
    // Every slot of the block, in template order; lookups take the first slot of a type.
    std::vector<engine::Ref<Drop_Slot>> Slots;
    engine::Ref<Arduino_Element> ardElement;
    // Root of the property panel (carries BlockProperties); absent for blocks without settings.
    engine::Ref<engine::SceneObject> Properties;
    // The panel's tabs, in row order.
    std::vector<engine::Ref<PropertyTab>> PropertyTabs;

    // Port option lists; "--" (no port chosen) is always at index 0.
    static const std::vector<std::string> option_1, option_2, option_3, option_4, option_5, option_6,
        option_7, option_8, option_9;
    static const std::vector<std::string> option_QuillanBoth, option_QuillanB, option_QuillanA;

    // Whether the kind keeps its panel's Port dropdown in the record (port_dropdown).
    static bool registers_port_dropdown(Flowcontrols kind);
    // The list a kind gets on a board; nullptr for kinds without a port list.
    static const std::vector<std::string>* port_options_for(Flowcontrols kind, bool is_dorv, bool is_quillan,
                                                            bool arduino_mode);
    // One text-only dropdown option per text, in order.
    static std::vector<engine::ui::DropdownOption> Set_Options_Data(const std::vector<std::string>& texts);

    // Registers the panel's Port dropdown in the record for the kinds that have a port, then fills it.
    void Set_Port_Dropdown();
    // Fills an empty Port dropdown from the list chosen by kind, board and Arduino mode.
    void Set_Port_Dropdown_Options();

    // Shows or hides the first tab whose object name, in lower case, contains subString (given in
    // lower case); nothing when there is none.
    void ShowHide_PropertyTab(const std::string& subString, bool show);
    // Record -> panel: activates the panel and shows the record's values in its controls, whose
    // handlers write back what they show.
    void Set_Properties();
    // Variable and SetVariable blocks: selects the variable the record holds in the panel's
    // (already filled) list and, for a SetVariable, shows its value in the editor of the
    // variable's declared type. Set_Properties fills the list first.
    void Show_Chosen_Variable();

    // Folds the one block panel that is open, if any (each block opens its own as it arrives).
    static void close_open_panel();

    void on_startup() override;
    void remap_references(const engine::CloneMap& map) override;
};
