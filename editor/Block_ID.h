#pragma once
// The slot registry of a block: its connectors in template order, its record, its property panel,
// and the port option lists per board that fill the panel's Port dropdown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"

#include "foundation/services/Flowcontrols.h"

namespace engine {
class SceneObject;
namespace ui {
struct DropdownOption;
class Image;
}
}  // namespace engine

class Arduino_Element;
class BlockProperties;
class Drop_Slot;
class FaceValue;
class PropertyTab;
struct BlockTemplate;

class Block_ID : public engine::Copyable<Block_ID> {
public:
    // Every slot of the block, in template order; lookups take the first slot of a type.
    std::vector<engine::Ref<Drop_Slot>> Slots;
    engine::Ref<Arduino_Element> ardElement;
    // Root of the property panel (carries BlockProperties) while the block has one: a panel is
    // made when it opens and released when it closes, except for the kinds that keep theirs
    // (PropertyPanelBuilder.h). Absent for blocks without settings.
    engine::Ref<engine::SceneObject> Properties;
    // The panel's tabs, in row order.
    std::vector<engine::Ref<PropertyTab>> PropertyTabs;
    // The template the block was made from, which says what its panel holds.
    const BlockTemplate* Template = nullptr;
    // The settings its face shows, read from the record.
    std::vector<engine::Ref<FaceValue>> Faces;
    // The colour-sensor preview on the block's face, which the panel's Color_Image names too.
    engine::Ref<engine::ui::Image> Color_Image;

    // Told of each panel made, before it is filled and shown, so the parts of the program that
    // keep something on a panel add it (the port filter of its Port list, a function's menu).
    static engine::ui::ListenerList<Block_ID&> panel_made;

    // Whether blocks of its kind have a panel, and one with an AFTER / WITH choice.
    bool has_panel() const;
    bool has_previous_choice() const;
    // The panel while the block has one.
    BlockProperties* panel() const;
    // The panel, made and filled from the record when the block had none; nullptr for a kind
    // without one.
    BlockProperties* open_panel();
    // Shows the panel (made now, or at the end of the frame when it opens without the user's
    // click, so a program opening many blocks makes only the last one's) or hides it, releasing a
    // panel that was made on opening.
    void show_panel(bool shown, bool by_user);
    // The panel opening at the end of this frame (a block just dropped from the palette) is
    // scrolled up or down into view.
    void show_whole_when_open() { show_whole_when_open_ = true; }
    // Shows the record's settings on the face.
    void refresh_face();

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
    // Record -> face and panel: the face shows the record's settings and, when the block has a
    // panel, its controls show the record's values and their handlers write back what they show.
    void Set_Properties();
    // Variable and SetVariable blocks: selects the variable the record holds in the panel's
    // (already filled) list and, for a SetVariable, shows its value in the editor of the
    // variable's declared type. Set_Properties fills the list first.
    void Show_Chosen_Variable();

    // Folds the one block panel that is open, if any (each block opens its own as it arrives).
    static void close_open_panel();

    void on_startup() override;
    void on_late_frame() override;
    void remap_references(const engine::CloneMap& map) override;

private:
    // Record -> panel, kind by kind. told: as when a program opens, so the controls' handlers
    // store what the controls show; otherwise quietly, as a panel made when it opens shows what
    // its record holds.
    void show_in_panel(BlockProperties& panel, Arduino_Element& record, bool told);
    // Makes the panel, its controls showing the template's values, and shows it, or only fills a
    // record through it (switched off, never started); nullptr when the block has one already or
    // its kind none.
    BlockProperties* make_panel(bool shown);
    // Connects a made panel to the record and the rest of the editor.
    void bind_panel(BlockProperties& panel);
    void release_panel();

    bool panel_wanted_ = false;
    bool show_whole_when_open_ = false;
};
