/*
 * Shows and hides the editor's ESP32 panels in answer to events, and starts the sending of a
 * program. Page changes go through set_active, which looks the object up in the shared Inventory
 * at the moment of the call. SendVYNProgram opens the sending panel and then raises the send
 * event. The handle sending_ is nonzero while the panel's closing routine runs; a failed send or a
 * lost controller goes to stop_sending, which acts only during that time.
 */
#include "ESP32UserInterface.h"

#include "SendingPanel.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/ProgramOutputs.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "link/LinkMessage.h"

namespace {

using Page = engine::Ref<engine::SceneObject> Inventory::*;

// A page is named by pointer to member, so handlers can be registered before an Inventory exists;
// with no Inventory or an empty reference the call does nothing.
void set_active(Page member, bool active) {
    if (Inventory* inventory = Inventory::Instance)
        if (engine::SceneObject* object = (inventory->*member).get()) object->set_active(active);
}

// One page of the update panel follows the other.
void turn_page(Page hidden, Page shown) {
    set_active(hidden, false);
    set_active(shown, true);
}

}  // namespace

void ESP32UserInterface::on_enable() {
    subscriptions_.add(EventManager::OnSerialPortConnectButtonClicked.add([this] { ShowConnectingPanel(); }));
    subscriptions_.add(EventManager::OnDeviceConnected.add([this] { OnConnected_UI(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { OnDisconnected_UI(); }));
    subscriptions_.add(EventManager::OnDataOrProgramUnsuccessfullSend.add([this] { stop_sending(NOT_SENT); }));
    subscriptions_.add(EventManager::OnESP32FWUpdateExists.add([this] { OnFWUpdateExists_UI(); }));
    subscriptions_.add(EventManager::OnESP32FWUpdateBegin.add([] {
        set_active(&Inventory::LWX_FW_RepairUtility, false);
        turn_page(&Inventory::LWX_FW_UpdateExists, &Inventory::LWX_FW_UpdateBegin);
    }));
    subscriptions_.add(EventManager::OnESP32FWUpdateRunning.add(
        [] { turn_page(&Inventory::LWX_FW_UpdateBegin, &Inventory::LWX_FW_UpdateRunning); }));
    subscriptions_.add(EventManager::OnESP32FWUpdateFinished.add(
        [] { turn_page(&Inventory::LWX_FW_UpdateRunning, &Inventory::LWX_FW_UpdateFinished); }));
    subscriptions_.add(EventManager::OnESP32FWUpdatePercentageChanged.add([this](int p) { OnFWUpdatePercentageChanged_UI(p); }));
}

void ESP32UserInterface::on_disable() { subscriptions_.clear(); }

void ESP32UserInterface::ShowConnectingPanel() { set_active(&Inventory::Connecting_Panel, true); }

void ESP32UserInterface::OnConnected_UI() {
    engine::Log::info("Connection status " + std::to_string(static_cast<int>(Dataset::connectionStatus)));
    // OnDeviceConnected is a shared event: both values must say that the link is an ESP32 over
    // USB, otherwise the panels stay as they are.
    if (Dataset::connectionStatus != Connection_Status::USB_CONNECTED || !Dataset::ESP32ControllerConnected) return;
    engine::Log::info("OnSerialPortConnected_UI");
    set_active(&Inventory::Connecting_Panel, false);
    set_active(&Inventory::Disconnect_Button, true);
}

void ESP32UserInterface::OnDisconnected_UI() {
    stop_sending(LOST_WHILE_SENDING);
    Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
}

void ESP32UserInterface::OnFWUpdateExists_UI() {
    engine::Log::info("OnFWUpdateExists_UI");
    // A desktop system: the update panel of the cable, not the Bluetooth one.
    set_active(&Inventory::LWX_FW_UpdatePanel, true);
    set_active(&Inventory::LWX_FW_UpdateExists, true);
}

void ESP32UserInterface::OnFWUpdatePercentageChanged_UI(int percentage) {
    Inventory* inventory = Inventory::Instance;
    engine::ui::Slider* slider = inventory ? inventory->LWX_FW_Update_PercentageSlider.get() : nullptr;
    // Without the slider the label is left alone too. A percentage of 42 sets the slider to 42.0
    // and the text of its first child, if it has one, to "42%".
    if (!slider) return;
    slider->set_value(static_cast<float>(percentage));
    engine::SceneObject& object = slider->object();
    if (object.child_count() > 0)
        if (auto* text = object.child(0).get_component<engine::ui::Text>()) text->set_text(std::to_string(percentage) + "%");
}

void ESP32UserInterface::ESP32FWBegin() {
    // The stop comes first, so live data is no longer asked for when the update's handlers start.
    EventManager::Raise_OnStopLiveReadings();
    EventManager::Raise_OnESP32FWUpdateBegin();
}

void ESP32UserInterface::SendVYNProgram() {
    engine::Log::error("ESP32 send program chosen");
    if (sending_ != 0) return;
    // An outdated script must not reach the controller as if it were the program on the canvas.
    if (const auto reason = ProgramOutputs::stale_reason()) {
        link_message::show(link_message::stale_program, *reason);
        return;
    }
    sending_panel::show(true);
    // The handle is set before the event is raised: a send that fails inside it calls stop_sending
    // at once, which on a handle of 0 would return without closing the panel or showing the
    // message.
    sending_ = start_routine(Close_Sending_Panel());
    EventManager::Raise_OnESP32SendProgram();
}

engine::Routine ESP32UserInterface::Close_Sending_Panel() {
    co_await sending_panel::close_with_animation();
    sending_ = 0;
}

void ESP32UserInterface::stop_sending(const char* message) {
    if (sending_ == 0) return;
    // The animation is stopped before the reset, so it cannot go on changing the hidden panel.
    stop_routine(sending_);
    sending_ = 0;
    sending_panel::hide_and_reset();
    link_message::show(message);
}
