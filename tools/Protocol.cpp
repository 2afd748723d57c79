#include "Protocol.h"

#include <chrono>

#include "DFU_Update.h"
#include "FirmwareDownload.h"
#include "ScreenBootloaderLink.h"
#include "ScreenHexImage.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"
#include "link/UsbSerialLink.h"
#include "link/VersionCheck.h"
#include "platform/IoError.h"
#include "platform/SerialPort.h"

Protocol* Protocol::instance = nullptr;

Protocol::Protocol() {
    instance = this;
    UsbSerialLink::Screen_Found_In_Bootloader() = [] {
        if (instance) instance->Recover_Screen();
    };
}

Protocol::~Protocol() {
    if (instance == this) {
        instance = nullptr;
        UsbSerialLink::Screen_Found_In_Bootloader() = nullptr;
    }
    stop_thread();
}

void Protocol::on_destroy() { stop_thread(); }

void Protocol::Recover_Screen() {
    if (DFU_Update* recovery = DFU_Update::instance) recovery->Screen_Recovery_Begins();
    if (Manager::Offer_Screen_Update()) Manager::Offer_Screen_Update()();
    FwUploadButton_Click("");
}

void Protocol::stop_thread() {
    cancelled_.store(true, std::memory_order_release);
    if (trd.joinable()) trd.join();
}

void Protocol::show_page(const char* page) {
    engine::SceneObject* panel = Firmware_Update_Panel.get();
    if (!panel) return;
    for (std::size_t i = 0; i < panel->child_count(); ++i) panel->child(i).set_active(panel->child(i).name() == page);
}

void Protocol::FwUploadButton_Click(const std::string& thePort) {
    if (busy_) return;
    std::string port = thePort;
    if (UsbSerialLink* usb = UsbSerialLink::Current()) {
        if (port.empty()) port = usb->Port_Name();
        usb->Immediate_Stop_Checking_Connected();
    }
    busy_ = true;
    download_percentage = 0;
    if (Progress) Progress->SetPercentage(0);
    show_page("Downloading");
    start_routine(Download_Screen_Update(port));
}

engine::Routine Protocol::Download_Screen_Update(std::string port) {
    const bool test = Manager::Instance && Manager::Instance->Force_Update_Screen;
    ScreenHexImage image;
    FirmwareDownload download(version_check::address_of(Manager::HARDWARE_VERSION, "sarvento", test, "screenfw.hex"),
                              [&image](std::span<const std::uint8_t> bytes) {
                                  image = ScreenHexImage::from_text(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
                                  return image.problem;
                              });
    co_await engine::wait_until([&download] { return download.done(); });
    if (const std::optional<std::string> problem = download.problem()) {
        engine::Log::error("The screen firmware was not used: " + *problem);
        Error();
        co_return;
    }
    // The board's own link gives the port up before this upload opens it.
    if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Close_Connection();
    serPort = std::make_unique<platform::SerialPort>();
    try {
        serPort->open(port, 115200);
    } catch (const platform::IoError& e) {
        engine::Log::error(std::string("The screen's port could not be opened: ") + e.what());
        Error();
        co_return;
    }
    show_page("Uploading");
    cancelled_ = false;
    update_fw_done = update_error = false;
    trd = std::thread([this, bytes = std::move(image.bytes)]() mutable { uploadImage(std::move(bytes)); });
}

void Protocol::uploadImage(std::vector<std::uint8_t> image) {
    bool uploaded = false;
    try {
        ScreenBootloaderLink link(*serPort, cancelled_, Answer_Timeout_Ms);
        link.startBootloader();
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(Bootloader_Pause_Ms);
        while (std::chrono::steady_clock::now() < until && !cancelled_.load(std::memory_order_acquire))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        uploaded = !cancelled_.load(std::memory_order_acquire) && link.fwUpload(image, download_percentage);
    } catch (const platform::IoError& e) {
        engine::Log::error(std::string("The screen upload failed: ") + e.what());
    }
    (uploaded ? update_fw_done : update_error).store(true, std::memory_order_release);
}

void Protocol::on_frame() {
    if (!busy_ || !trd.joinable()) return;
    if (Progress) Progress->SetPercentage(download_percentage.load(std::memory_order_acquire) * 100.0f);
    if (update_fw_done.load(std::memory_order_acquire)) {
        trd.join();
        show_page("Finished");
        disconnect();
    } else if (update_error.load(std::memory_order_acquire)) {
        Error();
    }
}

void Protocol::Error() {
    stop_thread();
    show_page("Failed");
    disconnect();
}

void Protocol::disconnect() {
    if (serPort) serPort->close();
    serPort.reset();
    busy_ = false;
}
