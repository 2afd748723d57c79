// The hub's version checks and the firmware package download, each one request to the firmware
// server on a worker thread that a routine waits for. A failure is logged and changes nothing.
#include <fstream>
#include <memory>

#include "ControllerLink.h"
#include "Manager.h"
#include "VersionCheck.h"
#include "VersionCheck_Package.h"
#include "UsbSerialLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelAnimator.h"
#include "platform/HttpClient.h"

namespace {

using version_check::Order;

// The views under the update panel's child 1, by name: the offer, the download under way, the
// package kept, its download failed, and the update that needs the USB cable.
constexpr const char* offer_view = "Offer";
constexpr const char* downloading_view = "Downloading";
constexpr const char* downloaded_view = "Downloaded";
constexpr const char* download_failed_view = "Download_Failed";
constexpr const char* needs_cable_view = "Needs_Cable";

void show_update_view(const char* view) {
    Panel_Animation* panels = Panel_Animation::Instance;
    engine::ui::PanelAnimator* panel = panels ? panels->Update_FW_Panel.get() : nullptr;
    // The views sit under child 1, so a panel with fewer than two children has none to switch.
    if (!panel || panel->object().child_count() < 2) return;
    engine::SceneObject& views = panel->object().child(1);
    // Starts at 1, so the first child of the container keeps its state. Exactly the views whose
    // name matches stay active; a name that matches none hides them all, so the constants above
    // must equal the names in the scene.
    for (std::size_t i = 1; i < views.child_count(); ++i) views.child(i).set_active(views.child(i).name() == view);
}

// The firmware installs over the USB cable alone.
bool installable() { return Functions::Instance && Functions::Instance->isConnected_USB() && UsbSerialLink::Current(); }

void open_update_panel() {
    Panel_Animation* panels = Panel_Animation::Instance;
    if (!panels || !panels->Update_FW_Panel) return;
    // The view is chosen before the panel becomes active, so the panel does not appear with the
    // view left from its last use.
    show_update_view(installable() ? offer_view : needs_cable_view);
    panels->Update_FW_Panel->object().set_active(true);
    Functions::Play_Open_Panel(*panels->Update_FW_Panel);
}

// The address of a version file, or nothing, said in one log line, when no check can be made.
std::optional<std::string> version_file_address(_hardware_revision revision, const std::string& board, bool test) {
    // An unset server is an ordinary state and logged as info; an unknown revision or board, or a
    // refused address, is a warning. Callers see the same empty result for both.
    if (!version_check::server_configured()) {
        engine::Log::info("No firmware server is set: versions are not checked online");
        return std::nullopt;
    }
    auto address = version_check::address_of(revision, board, test, "version");
    if (!address) engine::Log::warning("No firmware server address for this board: its versions are not checked online");
    return address;
}

const char* outcome_text(Order order) {
    switch (order) {
        case Order::Older: return "UPDATE";
        case Order::Equal: return "versions are equal";
        case Order::Newer: return "current version is bigger";
    }
    return "";
}

}  // namespace

std::filesystem::path Manager::Firmware_Folder() { return engine::Paths::documents() / "MAZET Programs" / "fw"; }

// The version is taken by value because the coroutine outlives the call: a reference could dangle
// once the routine is suspended waiting for the answer.
engine::Routine Manager::Check_Firmware_Version_Online(std::string fw_version) {
    if (const auto address = version_file_address(HARDWARE_VERSION, version_check::board_of(*this), Force_Update_FW)) {
        auto answer = platform::HttpClient::get(*address);
        co_await engine::wait_until([answer] { return answer->done(); });
        if (!answer->succeeded()) {
            engine::Log::error("Error .. " + answer->error());
        } else if (const auto online = version_check::line_of(answer->body_text(), 1)) {
            // Forcing replaces the installed version with "0", which is older than any numeric
            // version with a part above zero: against "V1.2.0" the first parts already decide, 0 <
            // 1.
            const std::string installed = Force_Update_FW ? "0" : fw_version;
            engine::Log::info("Found online... ==>" + *online + "<==");
            engine::Log::info("Found current... ==>" + installed + "<==");
            const Order order = version_check::compare(installed, *online);
            engine::Log::info(outcome_text(order));
            if (order == Order::Older) open_update_panel();
        } else {
            engine::Log::warning("The firmware version file names no version");
        }
    }
    // Reached also without a server or after a failed request, since the branches above fall
    // through instead of leaving the routine. It looks at the text as passed in, not at the forced
    // "0", and comes after the comparison, so the replacement does not affect it.
    if (fw_version.find("V9999.0.0") != std::string::npos) fw_version_string = "1.0.0";
}

engine::Routine Manager::Check_Screen_Version_Online(std::string screen_version) {
    if (!_isSarvento) co_return;
    // Null when the current link is of another kind; the follow-up firmware check is then skipped.
    auto* usb = dynamic_cast<UsbSerialLink*>(USBsend::Instance);
    // Without a server nothing is checked, so nothing more is asked of the board either.
    const auto address = version_file_address(HARDWARE_VERSION, "sarvento", Force_Update_Screen);
    if (!address) co_return;
    auto answer = platform::HttpClient::get(*address);
    co_await engine::wait_until([answer] { return answer->done(); });
    if (!answer->succeeded()) {
        engine::Log::error("Error .. " + answer->error());
        // A failed request ends the whole chain, firmware check included, unlike a file that
        // arrives without a screen line.
        co_return;
    }
    const auto online = version_check::line_of(answer->body_text(), 2);
    const std::string installed = Force_Update_Screen ? "0" : screen_version;
    // A file without the screen's line says nothing about it: the firmware check still follows.
    const Order order = online ? version_check::compare(installed, *online) : Order::Equal;
    if (!online) engine::Log::warning("The version file names no screen version");
    // A missing line was turned into Equal above, so it takes this branch too; the outcome is
    // logged only if a comparison really took place.
    if (order != Order::Older) {
        if (online) engine::Log::info(outcome_text(order));
        // Asked for only when the screen is not older. An outdated screen leads to its own offer
        // below, and the firmware check is not started from here.
        if (usb) usb->Check_For_FW_Update();
        co_return;
    }
    engine::Log::info(std::string("UPDATE ") + (HARDWARE_VERSION == _hardware_revision::ORVAN ? "ORVAN" : "TUSKOS"));
    // The first call fetches the handler, which may be unset; the second pair of parentheses runs
    // it. Without a handler the user gets a message instead, provided the panels exist.
    if (Offer_Screen_Update()) Offer_Screen_Update()();
    else if (Panel_Animation* panels = Panel_Animation::Instance)
        panels->Set_Error_Message_Text("The screen of your board has a new version. Updating the screen is not available here yet.",
                                       "Screen update exists");
}

void Manager::Download_FW() {
    // Checked again although the panel was opened with the same test: the cable may have been
    // pulled since.
    if (!installable()) {
        show_update_view(needs_cable_view);
        return;
    }
    const auto address = version_check::address_of(HARDWARE_VERSION, version_check::board_of(*this), Force_Update_FW, "fw.zip");
    show_update_view(downloading_view);
    start_routine(Download_Fw_Zip_File(address.value_or(""), [this] { OnDownloadDone(); }));
}

engine::Routine Manager::Download_Fw_Zip_File(std::string url, OnFinish onFinish) {
    auto answer = platform::HttpClient::get(url);
    co_await engine::wait_until([answer] { return answer->done(); });
    std::optional<std::string> problem;
    // The package is examined in memory before the disk is touched. From here on problem holds the
    // reason for failure, and the steps that store the file run only while it is empty.
    if (!answer->succeeded()) problem = answer->error();
    else problem = firmware_package::problem(answer->body());
    if (!problem) {
        // Written beside its place and renamed, so an older package is replaced only by a whole one.
        std::error_code error;
        const std::filesystem::path folder = Firmware_Folder();
        // The error is not examined here: if the folder cannot be made, opening the ".part" file
        // fails and the write reports it. A successful rename clears the code, so an old error
        // does not reach the test after it.
        std::filesystem::create_directories(folder, error);
        // The file takes the last part of the address as its name: ".../veka/fw.zip" is kept as
        // "fw.zip".
        const std::filesystem::path path = folder / std::filesystem::path(url).filename();
        const std::filesystem::path part = path.string() + ".part";
        {
            // The enclosing braces close the stream, and so flush it, before the rename; some
            // platforms refuse to rename a file that is still open.
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(answer->body().data()), static_cast<std::streamsize>(answer->body().size()));
            if (!out) problem = "it could not be written to " + part.string();
        }
        if (!problem) std::filesystem::rename(part, path, error);
        if (!problem && error) problem = "it could not be kept at " + path.string() + ": " + error.message();
        // Removes a half-written file after either kind of failure. The message was built before,
        // so reusing error here loses nothing, and fw_path changes only on success.
        if (problem) std::filesystem::remove(part, error);
        else fw_path = path.string();
    }
    if (problem) {
        engine::Log::error("The firmware package was not kept: " + *problem);
        show_update_view(download_failed_view);
        co_return;
    }
    // Runs only once the package is in its final place and fw_path names it, which OnDownloadDone
    // relies on.
    if (onFinish) onFinish();
}

void Manager::OnDownloadDone() {
    engine::Log::info("Downloaded file path: " + fw_path);
    // With an install handler set, the path goes straight to it; otherwise the panel just says
    // that the package was kept.
    if (Install_Firmware()) Install_Firmware()(fw_path);
    else show_update_view(downloaded_view);
}
