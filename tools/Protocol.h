#pragma once
// The screen-module firmware upload of the Sarvento board: the screen's HEX text is downloaded
// and checked whole first; only a sound image opens the board's port, starts the screen's
// bootloader and streams the image on the upload thread. The thread publishes its progress and
// outcome through atomics that the main thread reads once a frame; the panel shows the pages
// "Offer", "Downloading", "Uploading", "Finished" and "Failed". A screen that stops answering
// ends the upload after the answer time-out, and the port is closed at either end.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "platform/SerialPort.h"

namespace engine {
class SceneObject;
}
namespace TolvarCommon {
class ProgressBarUI;
}

class Protocol : public engine::Component {
public:
    static Protocol* instance;
    static constexpr int kAnswerTimeoutMs = 5000;
    static constexpr int kBootloaderPauseMs = 2500;

    // How long the screen may take to answer a chunk, and to start its bootloader.
    int Answer_Timeout_Ms = kAnswerTimeoutMs;
    int Bootloader_Pause_Ms = kBootloaderPauseMs;

    engine::Ref<engine::SceneObject> Firmware_Update_Panel;
    engine::Ref<TolvarCommon::ProgressBarUI> Progress;

    // Start action of the panel: thePort names the board's port, empty for the USB link's. Refused
    // while an upload runs.
    void FwUploadButton_Click(const std::string& thePort);
    bool Busy() const { return busy_; }
    // The recovery's check found the screen module in its bootloader on the USB link's port: the
    // recovery gives way, the panel opens and the upload starts on that port.
    void Recover_Screen();

    // The panel that holds it starts hidden, so it is reachable from its making on, not only
    // once it has started.
    Protocol();
    ~Protocol() override;
    void on_frame() override;
    void on_destroy() override;

private:
    engine::Routine Download_Screen_Update(std::string port);
    void uploadImage(std::vector<std::uint8_t> image);
    void Error();
    void disconnect();
    void show_page(const char* page);
    void stop_thread();

    std::unique_ptr<platform::SerialPort> serPort;
    std::thread trd;
    bool busy_ = false;
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> update_fw_done{false};
    std::atomic<bool> update_error{false};
    std::atomic<float> download_percentage{0};
};
