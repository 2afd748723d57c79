/*
 * Puts a save and a load button on a block's panel each time that panel is made, and turns a click
 * into a file dialog aimed at that block. While enabled, the component listens to the shared
 * panel_made list; the handler picks out its own block, and add_buttons builds the pair and binds
 * it. A click leaves a choice and the block's root in File_Browser_Functions before FileCommands
 * opens the dialog, so the two static functions need both shared instances to exist.
 */
#include "files/Save_Function_Block.h"

#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/LocalizedText.h"
#include "editor/Block_ID.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "files/FileCommands.h"

namespace {

// In the units of the block's panel, which is drawn enlarged: as tall as its tabs, in their row.
constexpr engine::Vec2 button_size{84, 40};

engine::ui::Button& menu_button(engine::SceneObject& panel, const char* name, const char* phrase) {
    engine::SceneObject& object = engine::ui::create_ui_object(name, &panel);
    engine::ui::rect_of(object).place_at({0, 0}, button_size);
    object.add_component<engine::ui::Image>().set_color(engine::ui::Color::rgba8(21, 101, 192));
    auto& button = object.add_component<engine::ui::Button>();
    engine::SceneObject& label = engine::ui::create_ui_object("Text", &object);
    engine::ui::rect_of(label).place_at({0, 0}, button_size);
    auto& text = label.add_component<engine::ui::Text>();
    text.set_font_size(11);
    text.set_color(engine::ui::Color::white());
    text.set_alignment(engine::ui::TextAnchor::MiddleCenter);
    // The label covers the whole button, so it is kept out of raycasts and the pointer meets the
    // button's own picture.
    text.set_raycast_target(false);
    label.add_component<LocalizedText>(phrase, phrase);
    return button;
}

}  // namespace

void Save_Function_Block::on_enable() {
    // The block's panel is made when it opens: the menu is put on each panel made for this block.
    listener_ = Block_ID::panel_made.add([this](Block_ID& id) {
        // panel_made reports the panels of other blocks too; without the object comparison this
        // block would put its buttons on them.
        if (&id.object() == &object() && id.Properties) add_buttons(*id.Properties);
    });
}

// The listener captures this component, so it must not stay in the shared list once the component
// is disabled.
void Save_Function_Block::on_disable() { Block_ID::panel_made.remove(listener_); }

void Save_Function_Block::add_buttons(engine::SceneObject& panel) {
    Save_Button = &menu_button(panel, "Save_Function_Button", "Save function");
    Load_Button = &menu_button(panel, "Load_Function_Button", "Open function");
    bind_buttons();
}

// Each block's own buttons act on that block: a copy made with its panel open does not call the
// original's.
void Save_Function_Block::bind_buttons() {
    // The handlers hold a reference to the block, not this component, and do nothing once the
    // block is gone.
    engine::Ref<engine::SceneObject> root(&object());
    if (Save_Button) {
        // Binding runs from add_buttons and again from on_startup; without the clear, one click
        // would open the dialog twice.
        Save_Button->on_click.clear();
        Save_Button->on_click.add([root] {
            if (root) Save_Function(*root);
        });
    }
    if (Load_Button) {
        Load_Button->on_click.clear();
        Load_Button->on_click.add([root] {
            if (root) Load_Function(*root);
        });
    }
}

void Save_Function_Block::on_startup() { bind_buttons(); }

// After cloning, the references must name the copy's buttons, or bind_buttons would rebind those
// of the block it was copied from.
void Save_Function_Block::remap_references(const engine::CloneMap& map) {
    Save_Button = map.map(Save_Button);
    Load_Button = map.map(Load_Button);
}

void Save_Function_Block::Save_Function(engine::SceneObject& root) {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!files || !Functions::Instance) return;
    files->Save_Choice = 1;
    files->Set_Function_Root(root);
    FileCommands::Save_File_Browser(*Functions::Instance);
}

void Save_Function_Block::Load_Function(engine::SceneObject& root) {
    File_Browser_Functions* files = File_Browser_Functions::Instance;
    if (!files || !Functions::Instance) return;
    files->Load_Choice = 1;
    files->Set_Function_Root(root);
    FileCommands::Open_File_Browser(*Functions::Instance);
}

void add_function_menu(engine::SceneObject& function_template) {
    // An object without a Block_ID gets no menu, and a second call on the same template adds
    // nothing.
    if (!function_template.get_component<Block_ID>() || function_template.get_component<Save_Function_Block>()) return;
    function_template.add_component<Save_Function_Block>();
}
