/*
 * Ties a block to the property panel that edits its record: picks the port captions for the
 * block's kind and board, makes, shows and releases the panel, and folds the open panel when
 * another block's opens. A press on a block's open or close button reaches show_panel, which makes
 * a missing panel at once for the user's own click and otherwise leaves it to on_late_frame. Every
 * made panel goes through make_panel and bind_panel, which connect it to the record and fill its
 * port list. The file-wide open_panel_closer is shared by all blocks, while panel_wanted_ carries
 * one block's request to the end of the frame.
 */
#include "editor/Block_ID.h"

#include <algorithm>

#include "foundation/state/Functions.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"

#include "editor/Arduino_Element.h"
#include "editor/BlockProperties.h"
#include "editor/Drop_Slot.h"
#include "editor/FaceValue.h"
#include "editor/InputRowLayout.h"
#include "editor/ProgramTree.h"
#include "editor/PropertyPanelBuilder.h"
#include "editor/PropertyTab.h"
#include "editor/Scroll_Content.h"

// port_options_for hands out pointers to these lists, so they have to live as long as the program.
// The order here is the order the dropdown shows.
const std::vector<std::string> Block_ID::option_1 = {"--", "A", "B", "C", "1", "2", "3", "4"};
const std::vector<std::string> Block_ID::option_2 = {"--", "A", "B", "C"};
const std::vector<std::string> Block_ID::option_3 = {"--", "1", "2", "3", "4"};
const std::vector<std::string> Block_ID::option_4 = {"--", "A", "B", "1", "2"};
const std::vector<std::string> Block_ID::option_5 = {"--", "A", "B"};
const std::vector<std::string> Block_ID::option_6 = {"--", "1", "2"};
const std::vector<std::string> Block_ID::option_7 = {"--",   "A",    "B",    "C",    "1",    "2",    "3",    "4",
                                                     "PIN2", "PIN3", "PIN4", "PIN5", "PIN6", "PIN7", "PIN8", "PIN9"};
const std::vector<std::string> Block_ID::option_8 = {"--", "A-B", "B-C", "A-C"};
const std::vector<std::string> Block_ID::option_9 = {"--", "A-B"};
// B comes before A here, so index 1 means B, while in option_5 it means A. A stored port has to be
// matched by its caption, not by its index.
const std::vector<std::string> Block_ID::option_QuillanBoth = {"--", "B", "A"};
const std::vector<std::string> Block_ID::option_QuillanB = {"--", "B"};
const std::vector<std::string> Block_ID::option_QuillanA = {"--", "A"};

// Narrower than port_options_for: BooleanIRSensor and the four Move kinds get a port list there,
// but their dropdown is not put in the record.
bool Block_ID::registers_port_dropdown(Flowcontrols kind) {
    using K = Flowcontrols;
    switch (kind) {
        case K::Led:
        case K::Motor:
        case K::IRLine:
        case K::IRObject:
        case K::Servo180:
        case K::ColorSensor:
        case K::SimpleTouchSensor:
        case K::Servo360:
        case K::Ultrasonic:
        case K::MPU6050:
        case K::ColorSensorGetValue:
        case K::Compass:
        case K::BooleanTouchSensor:
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return true;
        default: return false;
    }
}

// Example: a Motor gets "--", "A", "B" on a DORV board, "--", "B" on a Quillan, and "--", "A",
// "B", "C" on any other.
const std::vector<std::string>* Block_ID::port_options_for(Flowcontrols kind, bool is_dorv, bool is_quillan,
                                                           bool arduino_mode) {
    using K = Flowcontrols;
    // DORV is tested before the robot; every other board takes the last choice.
    const auto by_board = [&](const std::vector<std::string>& dorv, const std::vector<std::string>& quillan,
                              const std::vector<std::string>& other) {
        // The addresses taken are those of the static lists passed in by reference, so the pointer
        // stays good after the lambda returns.
        return is_dorv ? &dorv : is_quillan ? &quillan : &other;
    };
    switch (kind) {
        case K::Led:
        case K::IRObject:
        // The line sensor sits on the same ports as the obstacle sensor.
        case K::IRLine:
        case K::SimpleTouchSensor:
        case K::BooleanTouchSensor:
        case K::BooleanIRSensor:
        case K::BooleanProxColorSensor:
        case K::ProxColorSensor:
        case K::ProxColorSensorGetValue:
        case K::ProxColorSensorBrightnessValue: return by_board(option_4, option_QuillanBoth, option_1);
        case K::Motor: return by_board(option_5, option_QuillanB, option_2);
        case K::ColorSensor:
        case K::Ultrasonic:
        case K::MPU6050:
        case K::ColorSensorGetValue:
        case K::Compass: return by_board(option_4, option_QuillanA, option_3);
        case K::MoveForward:
        case K::MoveBackward:
        case K::MoveLeft:
        // Movement blocks choose a pair of ports, such as "A-B", instead of a single one.
        case K::MoveRight: return by_board(option_9, option_8, option_8);
        // The board flags play no part for this kind; Arduino mode alone adds PIN2 to PIN9 after
        // the seven ports.
        case K::Servo180: return arduino_mode ? &option_7 : &option_1;
        // A continuous servo takes any port of the board: all seven, or the four-port board's own.
        case K::Servo360: return is_dorv ? &option_4 : &option_1;
        default: return nullptr;
    }
}

std::vector<engine::ui::DropdownOption> Block_ID::Set_Options_Data(const std::vector<std::string>& texts) {
    std::vector<engine::ui::DropdownOption> options;
    options.reserve(texts.size());
    for (const auto& text : texts) options.push_back({text, nullptr});
    return options;
}

namespace {

// Gives nullptr when the panel, its BlockProperties or the dropdown is absent, so callers need a
// single check.
engine::ui::Dropdown* port_dropdown_of(const Block_ID& id) {
    if (!id.Properties) return nullptr;
    auto* panel = id.Properties->get_component<BlockProperties>();
    return panel ? panel->Port_Dropdown.get() : nullptr;
}

}  // namespace

// Without a panel, a registering kind gets nullptr stored in its record, which replaces a
// reference to an earlier panel's dropdown. The record is looked up first because filling the
// options depends on it.
void Block_ID::Set_Port_Dropdown() {
    ardElement = get_component<Arduino_Element>();
    if (ardElement && registers_port_dropdown(ardElement->Flowcontrol)) ardElement->port_dropdown = port_dropdown_of(*this);
    Set_Port_Dropdown_Options();
}

void Block_ID::Set_Port_Dropdown_Options() {
    engine::ui::Dropdown* dropdown = port_dropdown_of(*this);
    // Filled once: options from the template or an earlier fill are kept.
    if (!dropdown || !dropdown->options().empty() || !ardElement) return;
    // A missing Manager or Functions instance counts as "no" for its flags, so a Motor then gets
    // option_2, the list for other boards.
    const Manager* hub = Manager::Instance;
    const bool arduino_mode = Functions::Instance && Functions::Instance->Arduino_Mode();
    const auto* options =
        port_options_for(ardElement->Flowcontrol, hub && hub->_isDorv, hub && hub->_isQuillan, arduino_mode);
    if (options) dropdown->add_options(Set_Options_Data(*options));
}

void Block_ID::ShowHide_PropertyTab(const std::string& subString, bool show) {
    for (const auto& tab : PropertyTabs) {
        if (!tab) continue;
        std::string name = tab->object().name();
        // The cast to unsigned char matters: tolower is undefined for negative values, which a
        // plain char can hold for non-ASCII letters.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name.find(subString) == std::string::npos) continue;
        if (show) tab->ShowTab();
        else tab->HideTab();
        return;
    }
}

namespace {

// The close button of the one panel that is open: opening another closes it, so panels never
// stand over each other.
engine::Ref<engine::SceneObject> open_panel_closer;

// The block's open and close buttons: each shows the panel or hides it and hands over to the other.
void bind_open_close(Block_ID& id) {
    engine::SceneObject& block = id.object();
    engine::SceneObject* expand = block.find_child("Expand_Button");
    engine::SceneObject* shrink = block.find_child("Shrink_Button");
    // Both buttons are needed, as each handler hides one and shows the other.
    if (!expand || !shrink) return;
    const auto bind = [&](engine::SceneObject& pressed, engine::SceneObject& other, bool open) {
        auto* button = pressed.get_component<engine::ui::Button>();
        if (!button) return;
        // The handler outlives this call, so it keeps Refs and tests them on each click before
        // using the objects.
        engine::Ref<Block_ID> id_ref(&id);
        engine::Ref<engine::SceneObject> pressed_ref(&pressed), other_ref(&other);
        button->on_click.add([id_ref, pressed_ref, other_ref, open] {
            if (!id_ref || !pressed_ref || !other_ref) return;
            // Folds the other block's panel by firing its close button, which runs this same
            // handler with open false and clears open_panel_closer. Comparing with other_ref keeps
            // a block from folding itself. This has to come before the new closer is stored below.
            if (open && open_panel_closer && open_panel_closer != other_ref.get())
                if (auto* closer = open_panel_closer->get_component<engine::ui::Button>()) closer->on_click.invoke();
            pressed_ref->set_active(false);
            other_ref->set_active(true);
            // Opened by the user's click (not as a block arrives): shown whole at once.
            auto* events = engine::ui::EventSystem::current_or_null();
            // The pressed button is the selected object when the user clicked it; an opening fired
            // from code normally finds something else selected, or no event system.
            const bool by_user = events && events->selected_object() == pressed_ref.get();
            id_ref->show_panel(open, by_user);
            if (!open) {
                // Closing a block that is not the remembered one leaves the remembered closer
                // alone.
                if (open_panel_closer == pressed_ref.get()) open_panel_closer = nullptr;
                return;
            }
            open_panel_closer = other_ref;
            // The user's click made the panel inside show_panel, so it can be scrolled to now;
            // Properties is still empty for a kind without settings.
            if (by_user && id_ref->Properties) Scroll_Content::Show_Whole(*id_ref->Properties);
        });
    };
    bind(*expand, *shrink, true);
    bind(*shrink, *expand, false);
}

}  // namespace

void Block_ID::close_open_panel() {
    if (!open_panel_closer) return;
    // Goes through the button's click instead of hiding the panel directly, so the two buttons
    // swap back and open_panel_closer is cleared too.
    if (auto* closer = open_panel_closer->get_component<engine::ui::Button>()) closer->on_click.invoke();
}

engine::ui::ListenerList<Block_ID&> Block_ID::panel_made;

bool Block_ID::has_panel() const { return Template && has_property_panel(*Template); }

bool Block_ID::has_previous_choice() const { return Template && has_previous_tab(*Template); }

BlockProperties* Block_ID::panel() const { return Properties ? Properties->get_component<BlockProperties>() : nullptr; }

BlockProperties* Block_ID::open_panel() {
    // A non-null result from make_panel means both Properties and ardElement are set, so both can
    // be dereferenced. The fill is quiet (told is false), and a panel that already exists is
    // returned without being refilled.
    if (!Properties && make_panel(true)) show_in_panel(*panel(), *ardElement, false);
    return panel();
}

BlockProperties* Block_ID::make_panel(bool shown) {
    ardElement = get_component<Arduino_Element>();
    if (Properties || !ardElement || !has_panel()) return nullptr;
    engine::SceneObject& made = build_property_panel(object(), *this, *ardElement, *Template, shown);
    // Has to be set before panel() and bind_panel, which both find the panel through Properties.
    Properties = &made;
    BlockProperties* built = panel();
    if (!built) return nullptr;
    bind_panel(*built);
    // This path serves Set_Properties, which fills the record through the panel and releases it
    // straight after; it is neither placed beside the block nor announced to panel_made.
    if (!shown) {
        built->adapt_to_board();
        return built;
    }
    if (auto* row = get_component<InputRowLayout>()) row->place_beside(made);
    panel_made.invoke(*this);
    made.set_active(true);
    return built;
}

void Block_ID::show_panel(bool shown, bool by_user) {
    // Kept even when nothing can be shown yet: on_late_frame reads it, so a block opened and
    // closed again within one frame makes no panel.
    panel_wanted_ = shown;
    if (!shown) {
        // A panel that was made on opening is destroyed here; a kept kind, or a block without a
        // template, only has its panel switched off.
        if (Template && !keeps_property_panel(*Template)) release_panel();
        else if (Properties) Properties->set_active(false);
        return;
    }
    if (Properties) {
        Properties->set_active(true);
    } else if (by_user) {
        open_panel();
    } else {
        // When a program opens three blocks in one frame, each opening folds the one before and
        // turns its panel_wanted_ off, so by the late frame only the third still makes a panel.
        resume_hook(engine::RepeatingHook::LateFrame);
    }
}

void Block_ID::on_late_frame() {
    // A panel opened as its block arrived, and not closed again since by another's opening.
    if (panel_wanted_ && !Properties) open_panel();
    if (show_whole_when_open_ && panel_wanted_ && Properties) Scroll_Content::Show_Whole(*Properties, false);
    // Serves one frame: cleared even when no panel opened, so a later opening does not scroll
    // because of it. The hook then rests until show_panel resumes it.
    show_whole_when_open_ = false;
    pause_hook(engine::RepeatingHook::LateFrame);
}

void Block_ID::release_panel() {
    // The tabs belong to the panel about to go, so their references are dropped with it.
    PropertyTabs.clear();
    if (engine::SceneObject* made = Properties.get()) {
        // Out of the hierarchy at once, so the frame lays out the block without it. One that never
        // showed goes at once, memory and all: a program opening thousands of blocks fills each
        // record through a panel of its own.
        if (made->active_self()) engine::SceneObject::destroy_immediate(*made);
        else engine::SceneObject::discard(*made);
    }
    // make_panel refuses to run while Properties is set, so clearing it is what lets the block
    // open a new panel later.
    Properties = nullptr;
}

void Block_ID::refresh_face() {
    for (const auto& face : Faces)
        if (face) face->refresh();
}

// Called for a kept panel at startup and for each panel made later, so both are wired alike.
// Properties must already name the panel, because Set_Port_Dropdown looks the dropdown up through
// it.
void Block_ID::bind_panel(BlockProperties& made) {
    made.Color_Image = Color_Image;
    if (Arduino_Element* record = ardElement.get()) {
        made.bind_handlers(*record);
        if (engine::ui::Dropdown* previous = record->previous_dropdown.get())
            ProgramTree::show_previous_locked(*previous, record->previous_locked);
    }
    Set_Port_Dropdown();
}

void Block_ID::on_startup() {
    ardElement = get_component<Arduino_Element>();
    // A kept panel came with the block.
    if (BlockProperties* kept = panel()) bind_panel(*kept);
    else Set_Port_Dropdown();
    bind_open_close(*this);
}

// Points a copied block's references at the copy's own parts instead of the original's; a new Ref
// member that names a part of the block needs a line here. Template is left as it is, since it is
// a plain pointer to the description the copy shares.
void Block_ID::remap_references(const engine::CloneMap& map) {
    for (auto& slot : Slots) slot = map.map(slot);
    ardElement = map.map(ardElement);
    Properties = map.map(Properties);
    for (auto& tab : PropertyTabs) tab = map.map(tab);
    for (auto& face : Faces) face = map.map(face);
    Color_Image = map.map(Color_Image);
    // An opening still pending on the original is not carried over, so the copy makes no panel
    // until it is asked to.
    panel_wanted_ = false;
}
