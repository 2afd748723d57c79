/*
 * Builds three panels from named boxes stacked in the same place, and joins their buttons to the
 * components that do the work. The first function creates the DFU_Update component and fills the
 * Manager hook that starts it. The screen panel carries its own Protocol component and fills a
 * second hook. The recovery panel looks up the DFU_Update object by name, so it has to be built
 * after the install views. The components receive pointers to the boxes and progress bars, and the
 * screen and recovery panels refuse to close while their work runs.
 */
#include "app/firmware/FirmwarePanels.h"

#include "app/ProgressBarBox.h"
#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "engine/ui/Button.h"
#include "tools/DFU_Update.h"
#include "tools/Protocol.h"

void build_firmware_install_views(engine::SceneObject& views, const std::function<void()>& close) {
    using namespace shell_ui;
    // The Retry button and the Manager hook keep a reference to this component after the function
    // returns, so it must live as long as they do. The object's name matters too:
    // build_recovery_panel searches for it.
    auto& dfu = engine::SceneObject::create("DFU_Update").add_component<DFU_Update>();
    dfu.Update_Panel = &views;

    auto& updating = box("Updating", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", updating, "Installing the firmware. Keep the board connected...", {20, 0}, {460, 90}, 22);
    dfu.Progress = &progress_bar("Progress", updating, {60, 110}, {380, 26}, true);

    auto& done = box("Done", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", done, "The new firmware is on your board. Connect it again to go on.", {20, 0}, {460, 120}, 22);
    button("Close", done, "Close", {150, 150}, {200, 60}, close, Palette::quiet_button);

    auto& failed = box("Failed", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    // No phrase is set here, unlike in the other views: the label itself goes to the component as
    // its Failure_Text.
    dfu.Failure_Text = &plain_label("Text", failed, {20, 0}, {460, 120}, 22);
    button("Retry", failed, "Try again", {40, 150}, {200, 60}, [&dfu] { dfu.Retry(); }, Palette::accent, 22);
    button("Close", failed, "Close", {260, 150}, {200, 60}, close, Palette::quiet_button);

    auto& missing = box("Tool_Missing", views, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", missing, "The update needs the tool nrfutil. Install nrfutil, or set its path in the setting nrfutil_path, then try again. Nothing was changed on your board.",
          {20, 0}, {460, 140}, 20);
    button("Close", missing, "Close", {150, 160}, {200, 60}, close, Palette::quiet_button);

    // The four views have the same place and size, so leaving more than one active would draw them
    // over each other.
    for (auto* view : {&updating, &done, &failed, &missing}) view->set_active(false);
    // Assigning replaces whatever the hook held before, so building these views twice would leave
    // the hook on the newer component.
    Manager::Install_Firmware() = [&dfu](const std::string& package) { dfu.Enter_DFU_Mode(package); };
}

void build_screen_update_panel(engine::SceneObject& overlay) {
    using namespace shell_ui;
    auto& panel = box("Screen_Update_Panel", overlay, {390, 200}, {500, 300}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Screen update", {0, 10}, {500, 50}, 28);
    auto& pages = box("Pages", panel, {0, 60}, {500, 240}, engine::ui::Color::clear());
    auto& upload = panel.add_component<Protocol>();
    upload.Firmware_Update_Panel = &pages;
    // Shared by Later and both Close buttons. While an upload is busy the click does nothing, so
    // the panel with its progress stays in sight until the upload ends.
    auto close = [&panel, &upload] {
        if (!upload.Busy()) panel.set_active(false);
    };

    auto& offer = box("Offer", pages, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", offer, "A new firmware for your board's screen is available.", {20, 0}, {460, 100}, 22);
    button("Start", offer, "Update", {40, 150}, {200, 60}, [&upload] { upload.FwUploadButton_Click(""); }, Palette::accent);
    button("Later", offer, "Later", {260, 150}, {200, 60}, close, Palette::quiet_button);
    auto& downloading = box("Downloading", pages, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", downloading, "Downloading the firmware...", {20, 0}, {460, 100}, 22);
    auto& uploading = box("Uploading", pages, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", uploading, "Installing the screen's firmware. Keep the board connected...", {20, 0}, {460, 90}, 22);
    upload.Progress = &progress_bar("Progress", uploading, {60, 110}, {380, 26}, true);
    auto& finished = box("Finished", pages, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", finished, "The screen has its new firmware. Connect the board again to go on.", {20, 0}, {460, 120}, 22);
    button("Close", finished, "Close", {150, 150}, {200, 60}, close, Palette::quiet_button);
    auto& failed = box("Failed", pages, {0, 0}, {500, 240}, engine::ui::Color::clear());
    label("Text", failed, "Screen update failed", {20, 0}, {460, 120}, 22);
    button("Retry", failed, "Try again", {40, 150}, {200, 60}, [&upload] { upload.FwUploadButton_Click(""); }, Palette::accent, 22);
    button("Close", failed, "Close", {260, 150}, {200, 60}, close, Palette::quiet_button);
    // Offer is left out of this list on purpose of order: it is the page that stays active inside
    // the hidden panel.
    for (auto* page : {&downloading, &uploading, &finished, &failed}) page->set_active(false);
    panel.set_active(false);

    // A busy upload keeps the page it is on. Otherwise the pages go back to Offer before the panel
    // appears, so a panel closed on Failed or Finished does not open there again.
    Manager::Offer_Screen_Update() = [&panel, &pages, &upload] {
        if (upload.Busy()) return;
        for (std::size_t i = 0; i < pages.child_count(); ++i) pages.child(i).set_active(pages.child(i).name() == "Offer");
        panel.set_active(true);
    };
}

void build_recovery_panel(engine::SceneObject& overlay, Inventory& registry) {
    using namespace shell_ui;
    // The serial update component, made with the firmware update panel's views.
    engine::SceneObject* updater = engine::SceneObject::find("DFU_Update");
    DFU_Update* dfu = updater ? updater->get_component<DFU_Update>() : nullptr;
    // Without the component there is nothing to drive, so no panel is made,
    // registry.RecoveryDFUPanel is not set here and the settings card gets no Recover button.
    if (!dfu) return;
    auto& panel = box("Recovery_DFU_Panel", overlay, {390, 200}, {500, 300}, Palette::panel);
    anchor_to(panel, {0.5f, 0.5f});
    label("Title", panel, "Recover the board", {0, 10}, {500, 50}, 28);
    auto& views = box("Recovery_Panel", panel, {0, 60}, {500, 240}, engine::ui::Color::clear());
    dfu->Recovery_Panel = &views;
    // The panel cannot be hidden during a recovery; the waiting view therefore has a Stop button
    // in place of Close.
    auto close = [&panel, dfu] {
        if (!dfu->performing_recovery) panel.set_active(false);
    };
    // Makes one hidden view with its phrase and returns it, so that the caller can add the buttons
    // or the progress bar that differ from view to view.
    auto view = [&views](const std::string& name, const std::string& phrase) -> engine::SceneObject& {
        auto& shown = box(name, views, {0, 0}, {500, 240}, engine::ui::Color::clear());
        label("Text", shown, phrase, {20, 0}, {460, 120}, 22);
        shown.set_active(false);
        return shown;
    };
    // Activates the instructions and hides every other child of the box, whatever view was
    // showing. It only changes what is seen and starts nothing.
    auto instructions = [&views] {
        for (engine::SceneObject* shown : views.children()) shown->set_active(shown->name() == "Recovery_Instructions");
    };

    auto& start = view("Recovery_Instructions", "If your board no longer starts, connect it with its USB cable, then press Start.");
    button("Start", start, "Start", {40, 150}, {200, 60}, [dfu] { dfu->Start_Recovery(); }, Palette::accent);
    button("Close", start, "Close", {260, 150}, {200, 60}, close, Palette::quiet_button);
    auto& waiting = view("Please_Wait_Panel", "Looking for your board on every port. Keep it connected...");
    button("Stop", waiting, "Stop", {150, 150}, {200, 60}, [dfu] { dfu->Stop_Recovery(); }, Palette::quiet_button);
    auto& updating = view("Updating_Panel", "Installing the firmware. Keep the board connected...");
    // The shared phrase label is 120 high, so the bar starts at 140, not at 110 as in the other
    // two panels, whose label above the bar is 90 high.
    dfu->Recovery_Progress = &progress_bar("Progress", updating, {60, 140}, {380, 26}, true);
    struct Outcome {
        const char* name;
        const char* phrase;
        bool offers_retry;
    };
    for (const Outcome& outcome : {
             Outcome{"Recovery_Error_Panel", "The recovery stopped before it was finished. Keep the board connected and try again.", true},
             Outcome{"Recovery_Tool_Missing", "The recovery needs the tool nrfutil. Install it, or set its path in the setting nrfutil_path, then try again.", true},
             Outcome{"Recovery_Done_Panel", "Your board has its firmware again. Connect it to go on.", false},
             Outcome{"No_Devices_Found_Panel", "No board was found on any port. Check its USB cable and try again.", true}}) {
        auto& shown = view(outcome.name, outcome.phrase);
        // Trying again leads back to the instructions, where the user has to press Start once
        // more; the sweep does not restart by itself.
        if (outcome.offers_retry) button("Retry", shown, "Try again", {40, 150}, {200, 60}, instructions, Palette::accent, 22);
        // Alone, Close is centred: (500 - 200) / 2 = 150. Beside Retry, which spans 40 to 240, it
        // moves to 260 and ends at 460, which leaves a margin of 40 on both sides.
        button("Close", shown, "Close", {outcome.offers_retry ? 260.0f : 150.0f, 150}, {200, 60}, close, Palette::quiet_button);
    }
    panel.set_active(false);
    registry.RecoveryDFUPanel = &panel;

    // The settings panel and its Card must exist by now for the button to be added. If either is
    // missing, the recovery panel is still built and registered, but has no button here.
    if (engine::SceneObject* settings = registry.Settings_Panel.get())
        if (engine::SceneObject* card = settings->find_child("Card"))
            button("Recover", *card, "Recover the board", {255, 190}, {215, 60}, [settings, &panel, dfu, instructions] {
                settings->set_active(false);
                // With a recovery under way the current view is kept, so the button brings its
                // progress back into sight instead of covering it with the instructions.
                if (!dfu->performing_recovery) instructions();
                panel.set_active(true);
            }, Palette::button, 22);
}
