#pragma once
// Firmware update of the QVT controllers (DORV, VEKA, Sarvento) through their serial bootloader,
// with the outside tool nrfutil. The update flow switches the connected board into its bootloader
// and runs the tool on its port; the recovery flow tries the board's packages on every serial
// port in turn. The tool runs as a child process from an argument vector; its lines are read on
// the process's worker and taken here once a frame, so every field below belongs to the main
// thread. A run counts as a success only when the tool printed its success line and exited with
// status 0; anything else (a failure line, a crash, garbage, a tool silent for a minute) is a
// failure, and the panel offers the update again.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FirmwareDownload.h"
#include "ToolRun.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine
namespace TolvarCommon {
class ProgressBarUI;
}

class DFU_Update : public engine::Component {
public:
    static DFU_Update* instance;
    // The setting naming the tool; by default "nrfutil" is looked up on PATH.
    static constexpr const char* kToolSetting = "nrfutil_path";
    static constexpr const char* kToolName = "nrfutil";
    // A tool that prints nothing for this long (frame time) is ended.
    static constexpr double kSilenceLimit = 60;
    // How long the recovery gives each port to answer its screen check or to restart into its
    // bootloader.
    static constexpr double kPortCheckSeconds = 2;

    std::string _port_name;
    std::string zip_file_path;
    std::string zip_file_path_REV_B;
    bool check_for_other_fw = false;
    bool type_2_selected = false;
    std::int64_t zip_file_size = 0;
    std::int64_t result = 0;
    std::int64_t percentage = 0;
    bool change_percentage = false;
    bool update_done = false;
    bool error_occured = false;
    bool allow_check = false;
    std::vector<std::string> port_names;
    int port_counter = -1;
    bool performing_recovery = false;
    bool no_ping_response = false;
    bool rerun_bat = false;
    bool device_found_start_updating = false;
    bool _is_recovering_screen = false;

    // The update panel: its views "Updating" (with Progress), "Done", "Failed" (with Failure_Text
    // and a control that calls Retry), "Tool_Missing" and "Needs_Cable".
    engine::Ref<engine::SceneObject> Update_Panel;
    engine::Ref<TolvarCommon::ProgressBarUI> Progress;
    engine::Ref<engine::ui::Text> Failure_Text;
    // The recovery panel's views, by the names of their objects ("Recovery_Tool_Missing" among them).
    engine::Ref<engine::SceneObject> Recovery_Panel;
    engine::Ref<TolvarCommon::ProgressBarUI> Recovery_Progress;

    // Update flow: the package the link downloaded, for the board on the USB link; without one the
    // panel says the update needs the cable.
    void Enter_DFU_Mode(const std::string& filepath);
    // Runs the tool for the current port and package, after the bootloader has had 3 s to start.
    void Perform_DFU_Update();
    // The failed view's control: the same port and package again.
    void Retry();

    // Recovery of a controller that no longer starts: every serial port in turn.
    void Start_Recovery();
    void Start_Recovery_For_Prev_Devices();
    void Perform_Recovery_DFU();
    void Stop_Recovery();
    void Reset_Port_Counter() { port_counter = -1; }
    // The USB link found a screen module in its bootloader: its upload takes over from this
    // recovery, whose panel closes.
    void Screen_Recovery_Begins();

    // One line of the tool's standard output / standard error.
    void _StreamerProcess_OutputDataReceived(const std::string& line);
    void _StreamerProcess_ErrorDataReceived(const std::string& line);

    // The folder the tool's script is written to for the record; gone after every run.
    static std::filesystem::path Work_Folder();
    // The tool's arguments for a package and a port.
    static std::vector<std::string> Tool_Arguments(const std::string& package, const std::string& port);

    bool Tool_Running() const { return run_ != nullptr; }

    void on_startup() override;
    void on_frame() override;
    void on_destroy() override;

private:
    engine::Routine Disconnect_From_Device();
    engine::Routine runCommand_OSX(std::filesystem::path tool, std::vector<std::string> arguments);
    engine::Routine Send_DFUMode();
    engine::Routine Download_FW();
    void run_ended(int status);
    void fail(const std::string& why);
    void succeed();
    void Close_Panel();
    void show_update_view(const std::string& view);
    void show_recovery_view(const std::string& view);
    void show_percentage();
    void write_script_for_the_record(const std::vector<std::string>& arguments);
    void reset_run();

    std::unique_ptr<ToolRun> run_;
    bool programmed_line_ = false;
    bool rerun_used_ = false;
    bool packages_ready_ = false;
    engine::RoutineHandle sweep_{};
};
