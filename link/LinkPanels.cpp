/*
 * Switches the shared editor panels for the links. The functions fetch the panels from the global
 * objects at each call and do nothing for one that is absent, so they can run without an editor.
 * An attempt goes from show_connecting to either show_connect_failed or hide_connecting, and the
 * last of these resets the view.
 */
#include "LinkPanels.h"

#include "Battery.h"
#include "LinkMessage.h"
#include "Manager.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace link_panels {

namespace {
engine::SceneObject* connecting_panel() {
    Inventory* inventory = Inventory::Instance;
    return inventory ? inventory->Connecting_Panel.get() : nullptr;
}

void show_view(engine::SceneObject& panel, bool failed) {
    // Children 0 and 1 are the connecting view and child 2 the failure view. A panel with fewer
    // than three children has no second view and is left alone.
    if (panel.child_count() <= 2) return;
    // The failure view says why in the title's place.
    panel.child(0).set_active(!failed);
    panel.child(1).set_active(!failed);
    panel.child(2).set_active(failed);
}
}  // namespace

void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

void show_loading(const std::string& phrase, const std::string& fallback) {
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* loading = inventory ? inventory->Loading_Live_Readings.get() : nullptr;
    if (!loading) return;
    loading->set_active(true);
    if (auto* text = loading->get_component_in_children<engine::ui::Text>(true))
        text->set_text(PhraseStore::instance().text(phrase, fallback));
}

void hide_loading() {
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* loading = inventory ? inventory->Loading_Live_Readings.get() : nullptr;
    if (!loading) return;
    loading->set_active(false);
    // The label is left holding one space, not an empty string.
    if (auto* text = loading->get_component_in_children<engine::ui::Text>(true)) text->set_text(" ");
}

void hide_sending_panel() {
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Sending_Panel, false);
}

// Without a Functions instance the slots count as empty.
bool anything_in_slots() { return Functions::Instance && Functions::Instance->Check_If_Anything_In_Slots(); }

void show_connecting() {
    engine::SceneObject* panel = connecting_panel();
    if (!panel) return;
    panel->set_active(true);
    // Clears a failure view left by the attempt before.
    show_view(*panel, false);
}

// Changes the view but does not activate the panel, so show_connecting has to have brought it up
// for the message to be seen.
void show_connect_failed(const std::string& phrase) {
    engine::SceneObject* panel = connecting_panel();
    if (!panel) return;
    show_view(*panel, true);
    // show_view returns quietly on a small panel, so the count is checked again before child 2 is
    // used.
    if (panel->child_count() <= 2) return;
    // The label gets the phrase name as well as the English text, which serves as its fallback.
    if (engine::SceneObject* words = panel->child(2).find_child("Not_Found"))
        if (auto* text = words->get_component<LocalizedText>()) text->Set_Phrase(phrase, link_message::english(phrase.c_str()));
}

void hide_connecting() {
    engine::SceneObject* panel = connecting_panel();
    if (!panel) return;
    panel->set_active(false);
    show_view(*panel, false);
}

// The hub, the inventory and the battery are handled separately, so one that is absent does not
// stop the others from being reset.
void show_no_board_connected() {
    if (Manager* hub = Manager::Instance) {
        set_active(hub->GamePad_Button, false);
        // -1 stands for no known type, as in IdentificationReply, where 0 and 1 are real boards.
        hub->Device_Connected_Type = -1;
    }
    if (Inventory* inventory = Inventory::Instance) {
        set_active(inventory->Play_Button_Sarvento, false);
        set_active(inventory->Disable_While_Recording_Panel, false);
    }
    if (Battery* battery = Battery::instance) battery->SetDisconnected();
}

}  // namespace link_panels
