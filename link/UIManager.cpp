/*
 * Turns connection events into visible scene state, so that the status light, the buttons and the
 * connecting panel agree with the link. While enabled, each subscribed event runs one handler,
 * which looks up the shared Inventory afresh and switches its objects on or off. The handlers do
 * nothing to the scene when there is no Inventory. The simulator toggle runs the other way: it
 * records the choice and raises an event for the links to act on.
 */
#include "UIManager.h"

#include "Battery.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

// An unset reference is skipped, so a scene that lacks one of these objects still gets the rest
// updated.
void set_active(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->set_active(active);
}

void set_active(const engine::Ref<engine::ui::Image>& image, bool active) {
    if (image) image->object().set_active(active);
}

// An unset image counts as off, so without a red light DeviceDisconnected_UI goes through all its
// steps each time.
bool image_on(const engine::Ref<engine::ui::Image>& image) { return image && image->object().active_self(); }

// The callers pass child indices 1 and 2, so the panel needs at least three children; with two or
// fewer nothing is switched.
void show_view(engine::SceneObject* panel, std::size_t shown, std::size_t hidden) {
    if (!panel || panel->child_count() <= 2) return;
    panel->child(shown).set_active(true);
    panel->child(hidden).set_active(false);
}

}  // namespace

void UIManager::on_enable() {
    subscriptions_.add(EventManager::OnUSB_InitialiseConnection.add([this] { InitialiseConnection_UI(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { DeviceConnected_UI(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { DeviceDisconnected_UI(); }));
    subscriptions_.add(EventManager::OnDevice_CantConnect.add([this] { DeviceCantConnect_UI(); }));
    subscriptions_.add(EventManager::OnDevice_UpdateExists.add([this] { DeviceUpdateExists_UI(); }));
}

void UIManager::on_disable() { subscriptions_.clear(); }

void UIManager::InitialiseConnection_UI() {
    Inventory* inventory = Inventory::Instance;
    if (!inventory || !inventory->Connecting_Panel) return;
    inventory->Connecting_Panel->set_active(true);
    show_view(inventory->Connecting_Panel.get(), 1, 2);
}

void UIManager::DeviceConnected_UI() {
    if (Battery* battery = Battery::instance) battery->SetConnected();
    Inventory* inventory = Inventory::Instance;
    if (!inventory) return;
    set_active(inventory->Connecting_Panel, false);
    set_active(inventory->USB_GreenOn, true);
    set_active(inventory->USB_RedOn, false);
    set_active(inventory->USB_connect_Button, false);
    set_active(inventory->USB_send_Button, true);
    set_active(inventory->USB_receive_Button, true);
}

void UIManager::DeviceDisconnected_UI() {
    if (Battery* battery = Battery::instance) battery->SetDisconnected();
    Inventory* inventory = Inventory::Instance;
    if (!inventory) return;
    set_active(inventory->Connecting_Panel, false);
    // Undoes the switch made by DeviceCantConnect_UI, so the hidden panel is back on child 1.
    show_view(inventory->Connecting_Panel.get(), 1, 2);
    // The panel is dealt with before this return because a disconnect can arrive with the red
    // light already on, for instance during a sweep.
    if (image_on(inventory->USB_RedOn)) return;
    set_active(inventory->USB_RedOn, true);
    set_active(inventory->USB_GreenOn, false);
    set_active(inventory->USB_connect_Button, true);
    set_active(inventory->USB_send_Button, false);
    set_active(inventory->USB_receive_Button, false);
    set_active(inventory->Disconnect_Button, false);
}

void UIManager::DeviceCantConnect_UI() {
    Inventory* inventory = Inventory::Instance;
    if (inventory) show_view(inventory->Connecting_Panel.get(), 2, 1);
}

void UIManager::DeviceUpdateExists_UI() {
    if (Inventory* inventory = Inventory::Instance) set_active(inventory->Update_Firmware_Panel, true);
}

void UIManager::ToggleSimulator(bool value) {
    // Stored before the event is raised: a link that connects later reads this flag to decide
    // whether to start its readings.
    LinkState::IsSimulatorOpen = value;
    if (value) EventManager::Raise_OnSimulatorOpen();
    else EventManager::Raise_OnSimulatorClose();
}
