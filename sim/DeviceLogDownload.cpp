/*
 * Fetches a controller's recorded log over USB and replays it row by row into the data log.
 * StartDownloading resets the counters, pauses the link and sends the request; Receive_Package
 * takes the interval off the first package, and Receive_HexPackage gathers the log data as hex
 * text. The last package leads to rebuild_rows, which decodes one record after another through
 * Manager. A Give_Up timer, restarted by each counted package, limits the wait. downloading_
 * decides whether packages are accepted, and link_paused_ remembers that the link has yet to be
 * resumed.
 */
#include "sim/DeviceLogDownload.h"

#include <algorithm>

#include "foundation/state/Panel_Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "link/HexText.h"
#include "link/Manager.h"
#include "link/PortReadings.h"
#include "link/UsbSerialLink.h"
#include "sim/DataLogging.h"
#include "sim/Sensor_Readings.h"

namespace {

constexpr const char* usb_only = "Connect the controller with its USB cable to download its log.";
constexpr const char* no_package = "The controller stopped sending its log. Check the cable, then try again.";
constexpr const char* short_log = "The controller's log was shorter than expected. The complete rows were saved.";
constexpr const char* no_log = "The controller sent no complete row of its log.";

void show_message(const char* phrase) {
    engine::Log::warning(std::string("Device log: ") + phrase);
    if (Panel_Animation* panels = Panel_Animation::Instance) panels->Set_Error_Message_Text(phrase, phrase);
}

// Gives null both when there is no USB link object and when it is not connected, so callers need a
// single test.
UsbSerialLink* connected_usb() {
    UsbSerialLink* usb = UsbSerialLink::Current();
    return usb && usb->isConnected ? usb : nullptr;
}

}  // namespace

void DeviceLogDownload::on_startup() { Instance = this; }

void DeviceLogDownload::StartDownloading() {
    UsbSerialLink* usb = connected_usb();
    if (!usb) {
        show_message(usb_only);
        close_panel();
        return;
    }
    interval = 0;
    completionPercentage = 0;
    // At least one package, since this number is divided by below and the download ends on
    // reaching it.
    maxPackages = std::max(1, maxPackages);
    packagesReceived = 0;
    FullResponseHex.clear();
    // Whole-number division: 25 packages count 4 percent each, so the seventh shows 28%.
    packageFactor = static_cast<float>(100 / maxPackages);
    show_percentage();
    // Set before the request goes out, because Receive_Package turns data away while this is
    // false.
    downloading_ = true;
    // Nothing else is asked of the board until the last package is in: a readings reply would
    // land among the packages.
    pause_link(*usb);
    usb->Requests().send(Constants::GET_DEVICE_DATA_LOGS, "FF");
    // A timer left from an earlier request would otherwise cut this one short.
    cancel_invoke("Give_Up");
    invoke("Give_Up", PACKAGE_TIMEOUT, [this] { give_up(); });
}

void DeviceLogDownload::Receive_Package(std::span<const std::uint8_t> data) {
    if (!downloading_ || !connected_usb()) {
        engine::Log::info("A device-log package arrived with no download under way");
        return;
    }
    // A first package that is too short is neither counted nor restarts the timer, so the next
    // arrival is read as the first and must carry the interval.
    if (packagesReceived == 0) {
        if (data.size() < 4) {
            engine::Log::warning("A device-log package too short for its interval was dropped");
            return;
        }
        // Least significant byte first: E8 03 00 00 is 1000 ms, or 1.0 s. The top byte is widened
        // to unsigned before its shift, because from 80 hex upwards the result would not fit a
        // signed int.
        const std::uint32_t milliseconds = data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<std::uint32_t>(data[3]) << 24);
        interval = static_cast<float>(milliseconds) / 1000.0f;
        engine::Log::info("Interval: " + std::to_string(interval));
        data = data.subspan(4);
    }
    if (Receive_HexPackage(HexText::from_bytes(data))) rebuild_rows();
}

bool DeviceLogDownload::Receive_HexPackage(const std::string& packageHex) {
    ++packagesReceived;
    completionPercentage = packageFactor * static_cast<float>(packagesReceived);
    show_percentage();
    FullResponseHex += packageHex;
    // The timeout thus measures the gap between packages, not the length of the whole download.
    cancel_invoke("Give_Up");
    if (packagesReceived < maxPackages) {
        invoke("Give_Up", PACKAGE_TIMEOUT, [this] { give_up(); });
        return false;
    }
    downloading_ = false;
    close_panel();
    resume_link();
    return true;
}

void DeviceLogDownload::show_percentage() {
    if (Percentage_Txt) Percentage_Txt->set_text(std::to_string(static_cast<int>(completionPercentage)) + "%");
}

void DeviceLogDownload::close_panel() {
    // Closing goes through the button's own click, so its listeners run as they do when the user
    // presses it.
    if (Close_Btn) Close_Btn->on_click.invoke();
}

void DeviceLogDownload::pause_link(UsbSerialLink& usb) {
    usb.Stop_Live_Readings(true);
    usb.Immediate_Stop_Checking_Connected();
    link_paused_ = true;
}

void DeviceLogDownload::resume_link() {
    if (!link_paused_) return;
    link_paused_ = false;
    if (UsbSerialLink* usb = connected_usb()) {
        usb->Check_if_USB_connected();
        usb->Check_Allow_Live_Readings();
    }
}

// Packages gathered so far do not become rows; their text stays until the next StartDownloading
// clears it.
void DeviceLogDownload::give_up() {
    engine::Log::warning("No device-log package for " + std::to_string(PACKAGE_TIMEOUT) + " s after " +
                         std::to_string(packagesReceived) + " of " + std::to_string(maxPackages));
    downloading_ = false;
    resume_link();
    close_panel();
    show_message(no_package);
}

void DeviceLogDownload::rebuild_rows() {
    DataLogging* logging = DataLogging::instance;
    // decode_record uses both objects without testing them, so this check must come before the
    // loop.
    if (!logging || !Manager::Instance) {
        engine::Log::error("The device log has no data log to go to");
        return;
    }
    // Only whole records: a log cut short loses its incomplete last record, not the rest.
    const std::size_t records = std::min(RECORDS, FullResponseHex.size() / RECORD_HEX_DIGITS);
    // With 9400 hex digits, 97 records of 96 digits are whole and the last 88 digits are left out.
    if (records == 0) {
        show_message(no_log);
        return;
    }
    for (std::size_t k = 0; k < records; ++k) {
        const auto types = decode_record(FullResponseHex.substr(k * RECORD_HEX_DIGITS, RECORD_HEX_DIGITS));
        // The first record supplies the port types and adds no time; each later one adds an
        // interval, so at 0.5 s the third row lies 1.0 s after the first.
        if (k == 0) logging->Init_DeviceLogs(interval, types);
        else logging->total_time += interval;
        logging->Create_Row();
        logging->Get_Data();
        logging->Add_Row();
    }
    if (records < RECORDS) show_message(short_log);
    logging->Finish(true);
}

std::array<Constants::type_values, 7> DeviceLogDownload::decode_record(const std::string& record_hex) {
    const PortReadingsReply reply = Manager::Instance->Decode_PortReading(record_hex, false);
    engine::SceneObject* rows = DataLogging::instance->Live_Readings_Content.get();
    for (std::size_t i = 0; rows && i < rows->child_count(); ++i) {
        engine::SceneObject& row = rows->child(i);
        auto* record = row.get_component<Sensor_Readings>();
        if (!record) continue;
        // What live readings left in a row is no part of the recorded log.
        record->Reset_Values();
        record->id = -1;
        const std::string& name = row.name();
        // A row named "portA" looks up "A" in the reply. Without an entry the row keeps its reset
        // values.
        if (const PortReading* entry = name.starts_with("port") ? reply.find(name.substr(4)) : nullptr) record->Fill(*entry);
    }
    return reply.arrayOfTypes;
}
