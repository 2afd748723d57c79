/*
 * Flashes a controller by running nrfutil on a serial port, either for the connected board or as a
 * recovery sweep over several ports. Both paths meet in Perform_DFU_Update, which checks the tool,
 * port and package and starts a routine that creates run_. From then on on_frame drives
 * everything: it feeds the tool's lines to the two handlers, which mostly set flags, and judges
 * the run once the tool has ended. In recovery, no_ping_response asks on_frame for another run or
 * the next port, and performing_recovery selects which panel is updated. The link must have let go
 * of the port before the tool starts.
 */
#include "DFU_Update.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "ESP32FirmwareUpdate.h"
#include "FirmwarePhrases.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "link/VersionCheck.h"
#include "link/VersionCheck_Package.h"
#include "engine/core/Settings.h"
#include "platform/IoError.h"
#include "platform/SerialPortList.h"

namespace fs = std::filesystem;

DFU_Update* DFU_Update::instance = nullptr;

namespace {

// The enter-bootloader frame: address 2, command 0xFC, one data byte 0 (the CRC is appended).
constexpr const char* kEnterBootloader = "2A2A0200FC00010000";

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A serial port the tool may be given: an existing character device, so a name that came from a
// device list can never point the tool at a file.
bool usable_port(const std::string& name) {
    // The error_code overload makes a failed lookup count as unusable instead of throwing.
    std::error_code error;
    return !name.empty() && fs::is_character_file(name, error);
}

// A missing or unreadable file counts as size 0, the same as an empty one; Perform_DFU_Update
// refuses both through this.
std::int64_t size_of(const std::string& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

// Activates the panel and the direct children with the given name, and hides the other children. A
// name that matches no child leaves the panel open with its children hidden; a null panel is
// ignored.
void show_only(engine::SceneObject* panel, const std::string& view) {
    if (!panel) return;
    panel->set_active(true);
    for (std::size_t i = 0; i < panel->child_count(); ++i) {
        engine::SceneObject& child = panel->child(i);
        child.set_active(child.name() == view);
    }
}

}  // namespace

void DFU_Update::on_startup() { instance = this; }

void DFU_Update::on_destroy() {
    // Another object may have registered itself since, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
    run_.reset();
    std::error_code error;
    fs::remove_all(Work_Folder(), error);
}

fs::path DFU_Update::Work_Folder() { return engine::Paths::temporary() / "MAZET" / "DFU"; }

std::vector<std::string> DFU_Update::Tool_Arguments(const std::string& package, const std::string& port) {
    // The repeated -v raises the tool's verbosity: _StreamerProcess_ErrorDataReceived reads its
    // log lines for progress. "-fc false" turns flow control off.
    return {"-v", "-v", "-v", "dfu", "serial", "-pkg", package, "-fc", "false", "-p", port, "-b", "9600", "-prn", "10"};
}

// Starts a normal update with the package at filepath. The port name is noted while the link is
// still open, because Perform_DFU_Update needs it after the link is closed.
void DFU_Update::Enter_DFU_Mode(const std::string& filepath) {
    UsbSerialLink* usb = UsbSerialLink::Current();
    if (!Functions::Instance || !Functions::Instance->isConnected_USB() || !usb || !Manager::Instance) {
        // The board left its cable while the package came: the panel says how to go on.
        engine::Log::warning("The firmware is installed over the USB cable only: nothing is flashed");
        show_update_view("Needs_Cable");
        return;
    }
    zip_file_path = filepath;
    _port_name = usb->Port_Name();
    usb->Immediate_Stop_Checking_Connected();
    Manager::Instance->Send_hex(kEnterBootloader, usb->Serial_Port(), nullptr);
    show_update_view("Updating");
    if (Progress) Progress->SetPercentage(0);
    start_routine(Disconnect_From_Device());
}

// The frame needs time to leave through the open port before the link closes. With the further 3 s
// in runCommand_OSX, the tool starts about 1.5 + 0.5 + 3 = 5 s after the frame was sent. The link
// is looked up again after the wait because it may have gone meanwhile.
engine::Routine DFU_Update::Disconnect_From_Device() {
    co_await engine::wait_seconds(1.5);
    if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Close_Connection();
    co_await engine::wait_seconds(0.5);
    Perform_DFU_Update();
    allow_check = true;
}

// Repeats the tool run with the port and package already stored. It does not send the
// enter-bootloader frame again, and it does nothing while a run exists.
void DFU_Update::Retry() {
    if (run_) return;
    allow_check = true;
    show_update_view("Updating");
    if (Progress) Progress->SetPercentage(0);
    Perform_DFU_Update();
}

// Clears what belongs to a single tool run. rerun_bat, rerun_used_ and check_for_other_fw are left
// alone because they carry the sweep's decision from the first run on a port to the second.
void DFU_Update::reset_run() {
    percentage = 0;
    type_2_selected = false;
    zip_file_size = result = 0;
    update_done = error_occured = false;
    programmed_line_ = false;
}

// Checks everything that can be checked before a process is started. A missing tool ends a
// recovery here, since no other port could do better without it.
void DFU_Update::Perform_DFU_Update() {
    if (run_) return;
    reset_run();
    const std::optional<fs::path> tool = ToolRun::locate(kToolSetting, kToolName);
    if (!tool) {
        engine::Log::error("The update tool nrfutil is not installed: nothing is flashed");
        if (performing_recovery) {
            show_recovery_view("Recovery_Tool_Missing");
            performing_recovery = false;
        } else {
            show_update_view("Tool_Missing");
        }
        allow_check = false;
        return;
    }
    // check_for_other_fw is set when the board reported a hardware mismatch during recovery, so
    // the second run takes the other revision's package.
    const std::string package = check_for_other_fw ? zip_file_path_REV_B : zip_file_path;
    if (!usable_port(_port_name)) {
        fail("the port " + _port_name + " is not a serial device");
        return;
    }
    if (size_of(package) == 0) {
        fail("the firmware package " + package + " is missing");
        return;
    }
    const std::vector<std::string> arguments = Tool_Arguments(package, _port_name);
    write_script_for_the_record(arguments);
    start_routine(runCommand_OSX(*tool, arguments));
}

void DFU_Update::write_script_for_the_record(const std::vector<std::string>& arguments) {
    // Nothing runs this file: the tool is started from its argument vector.
    std::error_code error;
    // The old folder is removed first so nothing from an earlier run stays in it. The permissions
    // call replaces the mode, which takes access away from group and others.
    fs::remove_all(Work_Folder(), error);
    fs::create_directories(Work_Folder(), error);
    fs::permissions(Work_Folder(), fs::perms::owner_all, error);
    ToolRun::Write_Script_For_The_Record(Work_Folder() / "dfu.sh", kToolName, arguments);
}

// The arguments are taken by value because the routine outlives the call that started it. run_
// stays empty during the wait and is set when the tool has started.
engine::Routine DFU_Update::runCommand_OSX(fs::path tool, std::vector<std::string> arguments) {
    co_await engine::wait_seconds(3);
    try {
        run_ = std::make_unique<ToolRun>(tool, arguments, kSilenceLimit);
    } catch (const platform::IoError& e) {
        fail(std::string("the tool could not be started: ") + e.what());
    }
}

void DFU_Update::_StreamerProcess_OutputDataReceived(const std::string& line) {
    // The line is only remembered; run_ended also wants exit status 0 and no reported failure
    // before it calls this a success.
    if (contains(line, "Device programmed")) programmed_line_ = true;
}

// Reads the tool's log for three things: in recovery, why a port did not work; how much of the
// image has been sent; and whether a failure was reported. It starts nothing itself, so on_frame
// can react after the tool has ended.
void DFU_Update::_StreamerProcess_ErrorDataReceived(const std::string& line) {
    if (line.empty()) return;
    if (performing_recovery) {
        // Compared in upper case so that the tool's capitalisation does not matter.
        const std::string shouted = upper(line);
        if (contains(shouted, "THE HARDWARE VERSION OF THE DEVICE DOES NOT MATCH")) {
            no_ping_response = rerun_bat = check_for_other_fw = true;
        } else if ((contains(shouted, "NO PING RESPONSE AFTER OPENING") || contains(shouted, "COULD NOT OPEN PORT") ||
                    contains(shouted, "SERIAL PORT COULD NOT BE OPENED")) &&
                   !rerun_bat) {
            // No rerun is asked for, so the sweep goes on to the next port. Once rerun_bat is set,
            // this line may not change the decision.
            no_ping_response = true;
        } else if (contains(shouted, "OP_CODE")) {
            // Asks for one more run with the same package, as check_for_other_fw is left as it
            // was.
            no_ping_response = rerun_bat = true;
        }
    }
    if (contains(line, "Selecting Object: type:2")) {
        type_2_selected = true;
        // Selecting the data object starts the count: result holds the bytes still to go,
        // beginning with the size of the whole package. Data streamed before this line is not
        // counted.
        zip_file_size = size_of(check_for_other_fw ? zip_file_path_REV_B : zip_file_path);
        result = zip_file_size;
        if (performing_recovery) device_found_start_updating = true;
    }
    const bool failure_line = contains(line, "Failed") || contains(line, "Writing to serial port failed");
    if (!type_2_selected) {
        // During recovery a failure this early is expected from a port without a bootloader, and
        // run_ended treats it as a reason to try the next one.
        if (!performing_recovery && failure_line) error_occured = true;
        return;
    }
    if (contains(line, "Streaming Data: len:")) {
        std::string packed;
        for (const char c : line)
            if (c != ' ') packed += c;
        // The blanks are gone, so the marker is 18 characters long and the number follows it
        // directly: "Streaming Data: len:4096 offset:0" yields "4096".
        const std::size_t from = packed.find("StreamingData:len:") + 18;
        const std::size_t to = packed.find("offset", from);
        try {
            result -= std::stoll(packed.substr(from, to == std::string::npos ? std::string::npos : to - from));
        } catch (const std::exception&) {
            // A garbled length moves nothing.
        }
        // With a package of 100000 bytes and 4096 sent, result is 95904; the integer division
        // gives 95, so 5 percent is shown.
        const std::int64_t sent = zip_file_size > 0 ? 100 - (result * 100 / zip_file_size) : 0;
        // The package is larger than the image streamed: the share is only an estimate.
        percentage = std::clamp<std::int64_t>(sent, 0, 100);
        // on_frame shows the value once after reading the waiting lines, however many of them
        // moved it.
        change_percentage = true;
    }
    if (failure_line) error_occured = true;
}

// Works in a fixed order: read lines, judge an ended run, show progress, then move the sweep on.
// The last step sees what run_ended has just set, so the next port can be taken up in the same
// call.
void DFU_Update::on_frame() {
    if (run_) {
        for (const platform::Process::Line& line : run_->take_lines(engine::Time::delta_time())) {
            if (line.stream == platform::Process::Stream::Output) _StreamerProcess_OutputDataReceived(line.text);
            else _StreamerProcess_ErrorDataReceived(line.text);
        }
        if (const std::optional<int> status = run_->exit_status()) {
            // Lines may still be waiting when the exit status appears. "Device programmed" can be
            // among them, and without this second read a good run could be judged a failure.
            for (const platform::Process::Line& line : run_->take_lines(0)) {
                if (line.stream == platform::Process::Stream::Output) _StreamerProcess_OutputDataReceived(line.text);
                else _StreamerProcess_ErrorDataReceived(line.text);
            }
            const bool timed_out = run_->timed_out();
            // Cleared before the run is judged, because Perform_DFU_Update and Retry refuse to
            // start while run_ is set.
            run_.reset();
            std::error_code error;
            fs::remove_all(Work_Folder(), error);
            if (timed_out) {
                // A request to move on must not outlive the timeout: left set, it would make
                // on_frame advance a later recovery before its first run.
                no_ping_response = false;
                fail("the tool printed nothing for " + std::to_string(static_cast<int>(kSilenceLimit)) + " s");
            } else {
                run_ended(*status);
            }
        }
    }
    if (change_percentage) {
        show_percentage();
        change_percentage = false;
    }
    if (performing_recovery && no_ping_response && !run_) {
        no_ping_response = false;
        // After a mismatch rerun_bat is true and rerun_used_ false, so the same port is tried
        // again. If that run asks for a rerun too, rerun_used_ is already true and the sweep goes
        // to the next port, which bounds it to two runs per port.
        if (!rerun_bat || rerun_used_) {
            Perform_Recovery_DFU();
        } else {
            // One more run on this port: with the other revision's package after a mismatch.
            rerun_used_ = true;
            Perform_DFU_Update();
        }
    }
}

// The order of the tests matters. A pending request from the log comes first, then success, then a
// recovery port where the image was never selected; what remains is a real failure and ends the
// update or the recovery.
void DFU_Update::run_ended(int status) {
    if (performing_recovery && no_ping_response) return;  // the next frame moves on
    if (programmed_line_ && status == 0 && !error_occured) {
        succeed();
        return;
    }
    if (performing_recovery && !type_2_selected) {
        // Whatever answered on this port was no bootloader.
        no_ping_response = true;
        // Without this a rerun asked for earlier could hold the sweep on the same port.
        rerun_bat = false;
        return;
    }
    if (error_occured) fail("the tool reported a failure");
    else if (status != 0) fail("the tool ended with status " + std::to_string(status));
    else fail("the tool ended without saying the board was programmed");
}

// Ends a recovery at the first board programmed, leaving the remaining ports untried.
void DFU_Update::succeed() {
    engine::Log::info("The controller's firmware was updated");
    device_found_start_updating = false;
    percentage = 100;
    // Must come before the final view: in recovery show_percentage brings up "Updating_Panel",
    // which would otherwise cover the result.
    show_percentage();
    if (performing_recovery) {
        show_recovery_view("Recovery_Done_Panel");
        performing_recovery = false;
    } else {
        show_update_view("Done");
    }
    allow_check = update_done = false;
}

// Logs the reason, shows the failure view and clears the run's state. In recovery the view
// changes, and the recovery ends, only while allow_check is set; in a normal update the view is
// shown regardless.
void DFU_Update::fail(const std::string& why) {
    engine::Log::error("The firmware update failed: " + why);
    if (allow_check || !performing_recovery) {
        if (performing_recovery) {
            show_recovery_view("Recovery_Error_Panel");
            performing_recovery = false;
        } else {
            show_update_view("Failed");
            if (Failure_Text)
                Failure_Text->set_text(firmware_phrase("Firmware update failed",
                                                       "The update stopped before it was finished. Keep the board "
                                                       "connected and try again."));
        }
    }
    device_found_start_updating = type_2_selected = update_done = error_occured = false;
    zip_file_size = result = percentage = 0;
    allow_check = false;
}

void DFU_Update::show_percentage() {
    const float shown = static_cast<float>(percentage);
    if (performing_recovery) {
        show_recovery_view("Updating_Panel");
        if (Recovery_Progress) Recovery_Progress->SetPercentage(shown);
    } else if (Progress) {
        Progress->SetPercentage(shown);
    }
}

void DFU_Update::show_update_view(const std::string& view) { show_only(Update_Panel.get(), view); }
void DFU_Update::show_recovery_view(const std::string& view) { show_only(Recovery_Panel.get(), view); }

void DFU_Update::Start_Recovery() {
    // The ESP32 flasher tries first where it is present; it hands over to the older boards' sweep.
    if (ESP32FirmwareUpdate* esp32 = ESP32FirmwareUpdate::instance) {
        esp32->fromRecoveryDFUMode = true;
        esp32->SetForceUpdate(true);
        EventManager::Raise_OnESP32FWUpdateBegin();
        return;
    }
    Start_Recovery_For_Prev_Devices();
}

void DFU_Update::Start_Recovery_For_Prev_Devices() {
    // Perform_Recovery_DFU adds one before it reads the list, so -1 makes the first port index 0.
    port_counter = -1;
    // Only USB serial devices and the ports the setting names: the sweep sends the bootloader's
    // tool to every port it tries, and a built-in serial line is never a controller.
    port_names.clear();
    // The setting is a list separated by semicolons. Wrapping both sides in semicolons matches
    // whole names: "/dev/pts/3" is not found in "/dev/pts/31".
    const std::string extra = engine::Settings::get_string("serial_ports_extra");
    for (const platform::SerialPortInfo& port : platform::SerialPortList::list(extra))
        if (!port.vendor_id.empty() || (";" + extra + ";").find(";" + port.device + ";") != std::string::npos)
            port_names.push_back(port.device);
    // The USB link checks the same ports for a screen and sends the same ones to their bootloader.
    if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->port_names = port_names;
    // Lets fail show the error panel and end the recovery.
    allow_check = true;
    performing_recovery = true;
    packages_ready_ = false;
    // A screen restored by an earlier recovery says nothing about this board.
    _is_recovering_screen = false;
    show_recovery_view("Please_Wait_Panel");
    sweep_ = start_routine(Send_DFUMode());
}

// Prepares the boards before the tool's sweep; for other boards than Sarvento it goes almost
// straight to that sweep. The link is looked up anew after each wait, since it can vanish while
// the routine sleeps.
engine::Routine DFU_Update::Send_DFUMode() {
    const Manager* hub = Manager::Instance;
    if (hub && hub->_isSarvento && UsbSerialLink::Current()) {
        const int ports = static_cast<int>(UsbSerialLink::Current()->port_names.size());
        // A screen module stuck in its bootloader answers its own identification.
        for (int index = 0; index < ports && !_is_recovering_screen; ++index) {
            if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Check_Port(index, false, true);
            // Gives the port time to answer; Screen_Recovery_Begins may set _is_recovering_screen
            // meanwhile, which ends this loop.
            co_await engine::wait_seconds(kPortCheckSeconds);
            // A port still talking when its time is up was no screen either.
            if (UsbSerialLink* usb = UsbSerialLink::Current(); usb && !_is_recovering_screen) usb->Close_Connection();
        }
        if (_is_recovering_screen) co_return;
        // Every board on the line restarts into its bootloader, where the tool can find it.
        for (int index = 0; index < ports; ++index) {
            if (UsbSerialLink* usb = UsbSerialLink::Current()) {
                usb->Immediate_Stop_Checking_Connected();
                usb->Check_Port(index, true, false);
            }
            co_await engine::wait_seconds(kPortCheckSeconds);
            if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Close_Connection();
        }
    }
    co_await engine::wait_seconds(0.5);
    // The waiting part is over, so Stop_Recovery and Screen_Recovery_Begins must find no routine
    // left to stop.
    sweep_ = {};
    if (!_is_recovering_screen) Perform_Recovery_DFU();
}

// Hands the recovery over to the screen's upload. The flag is set before the routine is stopped,
// and Close_Panel clears performing_recovery so that on_frame does not carry on with the ports.
void DFU_Update::Screen_Recovery_Begins() {
    engine::Log::info("A screen module answered from its bootloader: its upload takes over");
    _is_recovering_screen = true;
    if (sweep_) stop_routine(sweep_);
    sweep_ = {};
    Close_Panel();
    if (Inventory* panels = Inventory::Instance)
        if (engine::SceneObject* recovery = panels->RecoveryDFUPanel.get()) recovery->set_active(false);
}

// Moves the sweep to the next port and starts a run there, or ends the sweep when the list is used
// up. The rerun flags start afresh so that each port gets its own second chance.
void DFU_Update::Perform_Recovery_DFU() {
    performing_recovery = true;
    port_counter += 1;
    rerun_bat = rerun_used_ = false;
    // Each board says its own revision: a mismatch on one port says nothing of the next.
    check_for_other_fw = false;
    UsbSerialLink* usb = UsbSerialLink::Current();
    // The tool needs the port for itself, so a connection still held by the link is closed first.
    if (usb && usb->Serial_Port() && !_is_recovering_screen) usb->Close_Connection();
    if (port_counter < 0 || static_cast<std::size_t>(port_counter) >= port_names.size()) {
        _is_recovering_screen = false;
        Close_Panel();
        return;
    }
    _port_name = port_names[static_cast<std::size_t>(port_counter)];
    if (contains(upper(_port_name), "BLUETOOTH")) {
        // The call raises port_counter again, so a row of skipped names still reaches the end of
        // the list.
        Perform_Recovery_DFU();
        return;
    }
    // The first port waits for the packages; Download_FW then starts the run for it, and later
    // ports use the stored files.
    if (packages_ready_) Perform_DFU_Update();
    else start_routine(Download_FW());
}

engine::Routine DFU_Update::Download_FW() {
    // Both revisions' packages, fetched once for the whole sweep and kept only when whole.
    Manager* hub = Manager::Instance;
    const std::string board = hub ? version_check::board_of(*hub) : "";
    const bool test = hub && hub->Force_Update_FW;
    const fs::path folder = Manager::Firmware_Folder();
    const struct {
        _hardware_revision revision;
        fs::path file;
    } wanted[] = {{_hardware_revision::ORVAN, folder / "fw.zip"}, {_hardware_revision::TUSKOS, folder / "fw_REV_B.zip"}};
    for (const auto& [revision, file] : wanted) {
        FirmwareDownload download(version_check::address_of(revision, board, test, "fw.zip"),
                                  [](std::span<const std::uint8_t> bytes) { return firmware_package::problem(bytes); });
        // The download lives in the routine's own frame, so the reference stays valid while the
        // routine is suspended.
        co_await engine::wait_until([&download] { return download.done(); });
        if (const std::optional<std::string> problem = download.problem()) {
            engine::Log::error("The firmware package was not kept: " + *problem);
            // One missing package ends the whole recovery, because a mismatch on a port could call
            // for either of the two.
            performing_recovery = false;
            show_recovery_view("Recovery_Error_Panel");
            allow_check = false;
            co_return;
        }
        std::error_code error;
        fs::create_directories(folder, error);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(download.body().data()), static_cast<std::streamsize>(download.body().size()));
    }
    zip_file_path = (folder / "fw.zip").string();
    zip_file_path_REV_B = (folder / "fw_REV_B.zip").string();
    packages_ready_ = true;
    Perform_DFU_Update();
}

// Ends the recovery state and leaves the panel on its "no devices" view. Screen_Recovery_Begins
// and the end of the sweep both come through here.
void DFU_Update::Close_Panel() {
    rerun_bat = allow_check = error_occured = performing_recovery = false;
    show_recovery_view("No_Devices_Found_Panel");
}

void DFU_Update::Stop_Recovery() {
    run_.reset();
    if (sweep_) {
        stop_routine(sweep_);
        sweep_ = {};
        if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Close_Connection();
    }
    // Perform_Recovery_DFU raises this to 1001, past the end of a port list of ordinary length,
    // and so takes its closing branch instead of starting another run.
    port_counter = 1000;
    Perform_Recovery_DFU();
}
