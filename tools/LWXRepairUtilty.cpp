#include "LWXRepairUtilty.h"

#include "FirmwarePhrases.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/IoError.h"
#include "platform/SerialPortList.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kNoPort = "--";
}

fs::path LWXRepairUtilty::Images_Folder() { return engine::Paths::streaming_assets() / "fw"; }

void LWXRepairUtilty::on_first_frame() {
    RefreshPorts();
    if (comportsDropdown)
        comportsDropdown->on_value_changed.add([this](int value) {
            if (startButton) startButton->set_interactable(value > 0);
        });
}

void LWXRepairUtilty::on_destroy() { run_.reset(); }

void LWXRepairUtilty::RefreshPorts() {
    comPorts.clear();
    for (const platform::SerialPortInfo& port : platform::SerialPortList::list(engine::Settings::get_string("serial_ports_extra")))
        comPorts.push_back(port.device);
    if (!comportsDropdown) return;
    comportsDropdown->clear_options();
    std::vector<std::string> entries{kNoPort};
    entries.insert(entries.end(), comPorts.begin(), comPorts.end());
    comportsDropdown->add_options(entries);
    comportsDropdown->set_value(0);
    comportsDropdown->refresh_shown_value();
    if (startButton) startButton->set_interactable(false);
}

void LWXRepairUtilty::show_message(const std::string& text) {
    if (!text.empty()) engine::Log::error("The repair flash: " + text);
    if (messageText) messageText->set_text(text);
}

void LWXRepairUtilty::UpdateFW() {
    if (Running() || !comportsDropdown) return;
    const int chosen = comportsDropdown->value();
    if (chosen <= 0 || static_cast<std::size_t>(chosen) > comPorts.size()) return;
    const std::string port = comPorts[static_cast<std::size_t>(chosen - 1)];
    show_message("");
    const std::optional<fs::path> tool = ToolRun::locate(esptool_flash::kToolSetting, esptool_flash::kToolName);
    if (!tool) {
        show_message(firmware_phrase("Esptool missing",
                                     "The update needs the tool esptool. Install esptool, or set its path in the setting "
                                     "esptool_path, then try again. Nothing was changed on your board."));
        return;
    }
    for (const esptool_flash::Image& image : esptool_flash::kLayout)
        if (!fs::is_regular_file(Images_Folder() / image.file)) {
            show_message(firmware_phrase("Repair images missing", "The firmware files for the repair are missing.") + " (" + image.file + ")");
            return;
        }
    // The script is kept for the record in the user's own work folder, never among the assets.
    const std::vector<std::string> arguments = esptool_flash::Arguments(port, Images_Folder());
    if (esptool_flash::Fresh_Work_Folder())
        ToolRun::Write_Script_For_The_Record(esptool_flash::Work_Folder() / "update.sh", esptool_flash::kToolName, arguments);
    progress_ = {};
    launching_ = true;
    start_routine(runCommand(*tool, arguments));
}

engine::Routine LWXRepairUtilty::runCommand(fs::path tool, std::vector<std::string> arguments) {
    co_await engine::wait_seconds(1);
    launching_ = false;
    try {
        run_ = std::make_unique<ToolRun>(tool, arguments, esptool_flash::kSilenceLimit);
    } catch (const platform::IoError& e) {
        show_message(std::string("the tool could not be started: ") + e.what());
    }
}

void LWXRepairUtilty::on_frame() {
    if (!run_) return;
    for (const platform::Process::Line& line : run_->take_lines(engine::Time::delta_time())) {
        if (line.stream == platform::Process::Stream::Error) {
            engine::Log::error("ERROR -- " + line.text);
            continue;
        }
        progress_.on_line(line.text);
        if (progress_.percentageChanged) {
            progress_.percentageChanged = false;
            engine::Log::info("Percentage :: " + std::to_string(progress_.percentage) + "%");
        }
    }
    // The slider follows every number the tool prints, as the tool shows it for each image.
    percentage = progress_.percentage;
    if (downloadslider) downloadslider->set_value(static_cast<float>(percentage));
    if (const std::optional<int> status = run_->exit_status()) {
        const bool timed_out = run_->timed_out();
        run_.reset();
        ended(*status, timed_out);
    }
}

void LWXRepairUtilty::ended(int status, bool timed_out) {
    esptool_flash::DeleteDirectory();
    if (status == 0 && progress_.updateFinished) {
        engine::Log::info("Update is Done");
        show_message("");
        if (messageText)
            messageText->set_text(firmware_phrase("Repair done", "The firmware is on the board."));
        return;
    }
    show_message(firmware_phrase("Repair failed", "The repair did not finish. Check the port and try again.") +
                 (timed_out ? " (no answer)" : " (" + std::to_string(status) + ")"));
}
