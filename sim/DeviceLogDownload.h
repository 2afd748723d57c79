#pragma once
// The download of the log a controller recorded by itself: the request goes out on the USB link,
// the controller answers with packages (the first starts with the logging interval in ms), and
// once the last has arrived the log's records become rows of the data-log table, saved and opened
// as its CSV. The panel shows the progress in percent. Live readings and the link's connection
// check pause from the request to the last package. A download that gets no package for
// PACKAGE_TIMEOUT seconds is given up: the link resumes and the user is told. Only the USB link
// carries it.
#include <array>
#include <string>

#include "foundation/services/DataLoggerExport.h"
#include "engine/core/Ref.h"
#include "link/Constants.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class UsbSerialLink;

class DeviceLogDownload final : public DataLoggerExport {
public:
    static constexpr int USB_MAX_PACKAGES = 25;
    static constexpr int USB_BYTES_PER_PACKAGE = 200;
    // A record has the layout of a port-readings reply without its trailer.
    static constexpr std::size_t RECORD_HEX_DIGITS = 96;
    static constexpr std::size_t RECORDS = 100;
    static constexpr double PACKAGE_TIMEOUT = 5.0;

    engine::Ref<engine::ui::Text> Percentage_Txt;
    engine::Ref<engine::ui::Button> Close_Btn;

    // The device's logging interval in seconds, from the first package.
    float interval = 0;
    int maxPackages = USB_MAX_PACKAGES;
    int packagesReceived = 0;
    // The packages' log data as upper-case hex text, in arrival order.
    std::string FullResponseHex;
    float completionPercentage = 0;
    float packageFactor = 0;

    void on_startup() override;

    void StartDownloading();
    void Receive_Package(std::span<const std::uint8_t> data) override;
    // True when this was the last package.
    bool Receive_HexPackage(const std::string& packageHex);
    bool Downloading() const { return downloading_; }

private:
    void show_percentage();
    void close_panel();
    // The USB link asks nothing else of the board while the log comes.
    void pause_link(UsbSerialLink& usb);
    // The USB link polls live readings again (or checks the connection).
    void resume_link();
    void give_up();
    void rebuild_rows();
    // One record through the link hub's port-readings decoder, into the data log's reading rows:
    // a port the record holds nothing readable for logs nothing. The ports' types in wire order.
    std::array<Constants::type_values, 7> decode_record(const std::string& record_hex);

    bool downloading_ = false;
    bool link_paused_ = false;
};
