#pragma once
// Rewrites the Quillan robot's ESP32 firmware over USB: the four images are downloaded from the
// firmware server into the work folder and each checked, and only when all four are sound is
// the robot link told to give up its port and esptool run on it. Its progress goes out as events
// every 0.2 s; the end is the tool's exit: status 0 after the last image is finished, anything else
// a failure with a message. The work folder is removed after every outcome.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EsptoolFlash.h"
#include "ToolRun.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class LWXUpdateFW : public engine::Component {
public:
    std::vector<std::string> url_filenames{"bootloader_dio_40m.bin", "partitions.bin", "boot_app0.bin", "firmware.bin"};
    int percentage = 0;
    bool updateRunning = false;
    bool percentageChanged = false;
    bool updateFinished = false;
    // What a failed update could not do, as the user is told it.
    enum class Failed_Step { Download, Port, Tool_Missing, Flash };
    // The user's language's sentence for a failed step.
    static std::string Failure_Message(Failed_Step step);

    // Why the last update failed, for the log and the panel's small print.
    std::string failure;

    bool ForceUpdate() const { return _forceUpdate; }
    virtual void SetForceUpdate(bool value) { _forceUpdate = value; }

    void BeginUpdate();
    void ResetValues();
    void UpdateFinished();
    bool Busy() const { return busy_; }
    bool Tool_Running() const { return run_ != nullptr; }

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

protected:
    // The folder on the server the images are fetched from, nothing when it cannot be made.
    virtual std::optional<std::string> base_address() const;
    // The port to flash, nothing (with failure set) when there is no sure choice.
    std::optional<std::string> choose_port();
    virtual void subscribe();
    virtual void raise_running();
    virtual void raise_percentage(int value);
    virtual void raise_finished();
    // After the tool was started.
    virtual void on_launched() {}

    void fail(Failed_Step step, const std::string& why);
    // Shows that the update failed; the work is already stopped and cleaned.
    virtual void report_failure(Failed_Step step, const std::string& why);
    engine::Routine runCommand_OSX(std::filesystem::path tool, std::vector<std::string> arguments);
    void stop_tool();

    bool _forceUpdate = false;
    bool busy_ = false;
    std::unique_ptr<ToolRun> run_;
    engine::RoutineHandle launch_;
    std::vector<EventSubscription> subscriptions_;

private:
    engine::Routine DownloadFWFiles(std::string url);
    void CreateBatFile();
    engine::Routine UpdatingCoroutine();
    void tool_ended(int status, bool timed_out);

    esptool_flash::Progress progress_;
    std::string last_port_;
    engine::RoutineHandle updating_;
};
