#include "LWXUpdateFW.h"

#include <fstream>

#include "FirmwareDownload.h"
#include "FirmwarePhrases.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "link/VersionCheck.h"
#include "platform/IoError.h"
#include "platform/SerialPortList.h"

namespace fs = std::filesystem;

void LWXUpdateFW::on_enable() { subscribe(); }

void LWXUpdateFW::subscribe() {
    subscriptions_.push_back(EventManager::OnFWUpdateBegin.add([this] { BeginUpdate(); }));
    subscriptions_.push_back(EventManager::OnFWUpdateFinished.add([this] { UpdateFinished(); }));
}

void LWXUpdateFW::on_disable() { subscriptions_.clear(); }

void LWXUpdateFW::on_destroy() {
    run_.reset();
    esptool_flash::DeleteDirectory();
}

void LWXUpdateFW::raise_running() { EventManager::Raise_OnFWUpdateRunning(); }
void LWXUpdateFW::raise_percentage(int value) { EventManager::Raise_OnFWUpdatePercentageChanged(value); }
void LWXUpdateFW::raise_finished() { EventManager::Raise_OnFWUpdateFinished(); }

std::optional<std::string> LWXUpdateFW::base_address() const {
    const std::optional<std::string> server = version_check::server_address();
    if (!server) return std::nullopt;
    return *server + (_forceUpdate ? "/apps/quillan/firmware_force/" : "/apps/quillan/firmware/");
}

void LWXUpdateFW::ResetValues() {
    updateRunning = updateFinished = percentageChanged = false;
    percentage = 0;
    progress_ = {};
}

void LWXUpdateFW::BeginUpdate() {
    if (busy_) return;
    busy_ = true;
    failure.clear();
    engine::Log::info(_forceUpdate ? "Im in force update" : "Im in release update");
    start_routine(DownloadFWFiles(base_address().value_or("")));
}

engine::Routine LWXUpdateFW::DownloadFWFiles(std::string url) {
    esptool_flash::DeleteDirectory();
    co_await engine::wait_seconds(1.5);
    if (!esptool_flash::Fresh_Work_Folder()) {
        fail(Failed_Step::Download, "the work folder could not be made");
        co_return;
    }
    for (const std::string& name : url_filenames) {
        FirmwareDownload download(url.empty() ? std::nullopt : std::optional<std::string>(url + name),
                                  [name](std::span<const std::uint8_t> bytes) { return esptool_flash::image_problem(name, bytes); });
        co_await engine::wait_until([&download] { return download.done(); });
        if (const std::optional<std::string> problem = download.problem()) {
            fail(Failed_Step::Download, name + ": " + *problem);
            co_return;
        }
        std::ofstream out(esptool_flash::Work_Folder() / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(download.body().data()), static_cast<std::streamsize>(download.body().size()));
        if (!out) {
            fail(Failed_Step::Download, name + " could not be written");
            co_return;
        }
    }
    for (const esptool_flash::Image& image : esptool_flash::kLayout)
        if (!fs::exists(esptool_flash::Work_Folder() / image.file)) {
            fail(Failed_Step::Download, std::string(image.file) + " was not downloaded");
            co_return;
        }
    CreateBatFile();
}

std::optional<std::string> LWXUpdateFW::choose_port() {
    // A try after a failure finds the link ended: the port of the last try is the robot's still.
    std::string port = Dataset::portConnected.empty() ? last_port_ : Dataset::portConnected;
    if (_forceUpdate) {
        // A forced flash without a recorded port takes the one USB serial device, never a guess
        // among several.
        if (port.empty()) {
            std::vector<std::string> candidates;
            for (const platform::SerialPortInfo& info : platform::SerialPortList::list(engine::Settings::get_string("serial_ports_extra")))
                candidates.push_back(info.device);
            if (candidates.size() == 1) port = candidates.front();
        }
        SetForceUpdate(false);
    }
    engine::Log::info("comPort :: " + port);
    std::error_code error;
    if (port.empty() || !fs::is_character_file(port, error)) {
        fail(Failed_Step::Port, port.empty() ? "no port is known for the board" : port + " is not a serial device");
        return std::nullopt;
    }
    last_port_ = port;
    return port;
}

void LWXUpdateFW::CreateBatFile() {
    // The port is read before the link gives it up: the ESP32 link forgets its port's name as it
    // closes it.
    const std::optional<std::string> port = choose_port();
    if (!port) return;
    EventManager::Raise_OnDeviceDisconnected();
    ResetValues();
    const std::optional<fs::path> tool = ToolRun::locate(esptool_flash::kToolSetting, esptool_flash::kToolName);
    if (!tool) {
        fail(Failed_Step::Tool_Missing, "esptool is not installed");
        return;
    }
    const std::vector<std::string> arguments = esptool_flash::Arguments(*port, esptool_flash::Work_Folder());
    ToolRun::Write_Script_For_The_Record(esptool_flash::Work_Folder() / "LWXUpdate.sh", esptool_flash::kToolName, arguments);
    launch_ = start_routine(runCommand_OSX(*tool, arguments));
    updating_ = start_routine(UpdatingCoroutine());
    on_launched();
}

engine::Routine LWXUpdateFW::runCommand_OSX(fs::path tool, std::vector<std::string> arguments) {
    engine::Log::info("runCommand_OSX");
    updateRunning = false;
    co_await engine::wait_seconds(1);
    try {
        run_ = std::make_unique<ToolRun>(tool, arguments, esptool_flash::kSilenceLimit);
    } catch (const platform::IoError& e) {
        launch_ = 0;
        fail(Failed_Step::Flash, std::string("the tool could not be started: ") + e.what());
    }
}

engine::Routine LWXUpdateFW::UpdatingCoroutine() {
    for (;;) {
        co_await engine::wait_seconds(0.2);
        if (!run_) {
            if (!busy_) co_return;
            continue;
        }
        for (const platform::Process::Line& line : run_->take_lines(0.2)) {
            if (line.stream == platform::Process::Stream::Output) progress_.on_line(line.text);
            else engine::Log::error("ERROR -- " + line.text);
        }
        percentage = progress_.percentage;
        updateRunning = progress_.updateRunning;
        if (updateRunning) raise_running();
        if (progress_.percentageChanged) {
            progress_.percentageChanged = false;
            raise_percentage(progress_.overall());
        }
        if (const std::optional<int> status = run_->exit_status()) {
            for (const platform::Process::Line& line : run_->take_lines(0))
                if (line.stream == platform::Process::Stream::Output) progress_.on_line(line.text);
            const bool timed_out = run_->timed_out();
            run_.reset();
            updating_ = 0;
            tool_ended(*status, timed_out);
            co_return;
        }
    }
}

void LWXUpdateFW::tool_ended(int status, bool timed_out) {
    if (status == 0 && progress_.updateFinished) {
        updateFinished = true;
        busy_ = false;
        raise_finished();
        return;
    }
    if (timed_out) fail(Failed_Step::Flash, "the tool printed nothing for a minute");
    else if (status != 0) fail(Failed_Step::Flash, "the tool ended with status " + std::to_string(status));
    else fail(Failed_Step::Flash, "the tool ended before the firmware was written");
}

void LWXUpdateFW::UpdateFinished() {
    if (updating_) stop_routine(updating_);
    updating_ = 0;
    start_routine([]() -> engine::Routine {
        co_await engine::wait_seconds(1);
        esptool_flash::DeleteDirectory();
    }());
}

void LWXUpdateFW::stop_tool() {
    if (launch_) stop_routine(launch_);
    launch_ = 0;
    run_.reset();
}

std::string LWXUpdateFW::Failure_Message(Failed_Step step) {
    switch (step) {
        case Failed_Step::Download:
            return firmware_phrase("Firmware download failed",
                                   "The new firmware could not be downloaded, so nothing was written to your board. "
                                   "Check the internet connection and try again.");
        case Failed_Step::Port:
            return firmware_phrase("Firmware board not found", "Your board was not found on a USB port. Plug it in and try again.");
        case Failed_Step::Tool_Missing:
            return firmware_phrase("Esptool missing",
                                   "The update needs the tool esptool. Install esptool, or set its path in the setting "
                                   "esptool_path, then try again. Nothing was changed on your board.");
        case Failed_Step::Flash:
            break;
    }
    return firmware_phrase("Firmware not written",
                           "The firmware could not be written to your board. Keep it plugged in and try again.");
}

void LWXUpdateFW::fail(Failed_Step step, const std::string& why) {
    engine::Log::error("The firmware was not flashed: " + why);
    failure = why;
    stop_tool();
    if (updating_) stop_routine(updating_);
    updating_ = 0;
    busy_ = false;
    esptool_flash::DeleteDirectory();
    report_failure(step, why);
}

void LWXUpdateFW::report_failure(Failed_Step step, const std::string& why) {
    if (Panel_Animation* panels = Panel_Animation::Instance) panels->Set_Error_Message_Text(Failure_Message(step) + "\n\n" + why);
}
