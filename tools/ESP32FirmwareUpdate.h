#pragma once
// Rewrites the firmware of a connected ESP32 controller: the robot's flasher with the controller's
// events and its board's folder on the server. Started by the controllers' recovery, it hands the
// board over to the serial-bootloader sweep when the flash has shown no progress after 7 s (or
// failed before): the tool is ended first, so it never holds the port the sweep needs.
#include "LWXUpdateFW.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class ESP32FirmwareUpdate : public LWXUpdateFW {
public:
    static ESP32FirmwareUpdate* instance;
    static constexpr double kRecoveryTimeout = 7;

    bool fromRecoveryDFUMode = false;
    // The update panel's failure page, with what failed in the user's language and the reason in
    // small print; its own control offers the update again. Without it the shared message panel
    // says it.
    engine::Ref<engine::SceneObject> Failed_Page;
    engine::Ref<engine::ui::Text> Failure_Text, Failure_Detail;

    void SetForceUpdate(bool value) override;
    void TimeOutMoveToPreviousFWUpdate();

    void on_startup() override { instance = this; }
    void on_destroy() override;

protected:
    std::optional<std::string> base_address() const override;
    void subscribe() override;
    void raise_running() override;
    void raise_percentage(int value) override;
    void raise_finished() override;
    void on_launched() override;
    void report_failure(Failed_Step step, const std::string& why) override;

private:
    void hand_over();
    engine::Routine recovery_timeout();
    bool hand_over_pending_ = false;
};
