/*
 * Builds the controller's link object and its firmware-update panel, and ties the two together.
 * The update pages and the failure page both begin a flash through the same call on the link
 * object, and the flash component is handed the failure page's parts to fill. The repair page is a
 * further child of the same panel, so showing it means switching the panel's children.
 */
#include "app/editor/ESP32LinkPanels.h"

#include "app/firmware/FirmwarePages.h"
#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "robot/ESP32FrameDecoder.h"
#include "sim/NewIRLiveReadings.h"
#include "robot/ESP32SerialPortCommunication.h"
#include "robot/ESP32UserInterface.h"
#include "tools/ESP32FirmwareUpdate.h"
#include "tools/LWXRepairUtilty.h"

using namespace shell_ui;
using firmware_pages::progress_slider;

namespace {

// The manual flash of the shipped images: a port list, the progress and what went wrong.
engine::SceneObject& repair_page(engine::SceneObject& panel, const std::function<void()>& close) {
    auto& shown = box("Repair_Utility", panel, {0, 0}, {500, 300}, engine::ui::Color::clear());
    label("Title", shown, "Repair the controller", {20, 10}, {460, 40}, 26);
    auto& repair = shown.add_component<LWXRepairUtilty>();
    repair.comportsDropdown = &dropdown("Ports", shown, {40, 60}, {420, 50}, 22, {"--"});
    repair.downloadslider = &progress_slider(shown, {60, 122});
    repair.messageText = &plain_label("Message", shown, {20, 156}, {460, 60}, 18);
    // The button keeps a reference to the component, which stays valid because both belong to this
    // page.
    repair.startButton = &button("Start", shown, "Repair", {60, 225}, {170, 60}, [&repair] { repair.UpdateFW(); }, Palette::accent);
    button("Close", shown, "Close", {270, 225}, {170, 60}, close, Palette::quiet_button);
    // Shares the panel with the update pages, so it stays off until the settings card's button
    // picks it.
    shown.set_active(false);
    return shown;
}

}  // namespace

// Needs the registry filled first: a slot set that is null is passed over, and without a settings
// card no Repair button is made.
void build_esp32_link_panels(engine::SceneObject& overlay, Inventory& registry) {
    auto& link = engine::SceneObject::create("ESP32Manager");
    link.add_component<ESP32FrameDecoder>();
    link.add_component<ESP32SerialPortCommunication>();
    auto& panels = link.add_component<ESP32UserInterface>();
    // The controller's firmware flash, begun by the update pages or by a recovery.
    auto& flash = link.add_component<ESP32FirmwareUpdate>();
    // Each port slot of the controllers' boards gets the sensitivity control of an IR sensor.
    for (engine::SceneObject* slots : {registry.SlotsParent_DORV.get(), registry.SlotsParent_VEKA.get(), registry.SlotsParent_SARVENTO.get()})
        if (slots)
            for (engine::SceneObject* slot : slots->children()) NewIRLiveReadings::build(*slot);

    auto& panel = firmware_pages::update_panel("ESP32_FW_Update_Panel", overlay,
                                               {"New firmware for the controller", "Updating the controller. Keep it plugged in.",
                                                "The controller is up to date"},
                                               [&panels] { panels.ESP32FWBegin(); }, registry);
    // Hides the whole panel and leaves the pages' own active states as they were, so whoever opens
    // the panel next has to choose the page.
    auto close = [&panel] { panel.set_active(false); };
    const firmware_pages::FailurePage failed =
        firmware_pages::failure_page(panel, "The controller's update failed", [&panels] { panels.ESP32FWBegin(); });
    flash.Failed_Page = failed.page;
    flash.Failure_Text = failed.message;
    flash.Failure_Detail = failed.detail;
    auto& repair = repair_page(panel, close);
    // Reached from the settings card at any time: a board whose firmware is broken never offers an update.
    if (engine::SceneObject* settings = registry.Settings_Panel.get())
        if (engine::SceneObject* card = settings->find_child("Card"))
            button("Repair", *card, "Repair the controller", {30, 190}, {215, 60}, [settings, &panel, &repair] {
                settings->set_active(false);
                // Leaves the repair page as the only active child, so an offer or failure page
                // from before does not show with it.
                for (engine::SceneObject* child : panel.children()) child->set_active(child == &repair);
                // The port list was built with just the "--" entry, so it is refreshed at each
                // opening, before the panel shows.
                repair.get_component<LWXRepairUtilty>()->RefreshPorts();
                panel.set_active(true);
            }, Palette::button, 22);

    registry.LWX_FW_RepairUtility = &repair;
}
