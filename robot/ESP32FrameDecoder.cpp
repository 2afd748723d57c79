/*
 * Turns the bytes arriving on the ESP32 serial line into frames and acts on each by its two type
 * letters. Decode feeds the reader, which calls AnalyzePayload back, and Dataset's parsers then
 * fill the shared controller records. A who-am-I either refuses a controller of another edition or
 * leads to CheckVersion, while live data leads to ShowLiveReadings. Those handlers take no
 * arguments and read the shared records, so the records must be filled before the events are
 * raised. Nothing runs until on_enable has subscribed, and on_disable ends it.
 */
#include "ESP32FrameDecoder.h"

#include <charconv>

#include "ESP32SerialPortCommunication.h"
#include "foundation/state/BoardFlags.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "editor/Drop_Slot.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "link/Helper.h"
#include "link/LinkMessage.h"
#include "link/VersionCheck.h"
#include "platform/HttpClient.h"
#include "sim/NewIRLiveReadings.h"
#include "sim/ReadingWidget.h"

namespace {

using Type = Constants::type_values;

// The reading a port kind shows; nothing for a kind with no reading of its own.
std::optional<Type> reading_of(std::uint8_t kind) {
    // The numbers are the port kinds the controller reports. A kind left out, such as 4 or 6, is
    // still passed to the widget, but with no reading type.
    switch (kind) {
        case 1: return Type::TOUCH;
        case 2: return Type::LED;
        case 3: return Type::IR_OBSTACLE;
        case 5: return Type::ULTRASONIC;
        case 7: return Type::MPU6050;
        case 8: return Type::COLOUR;
        case 10: return Type::MOTOR;
        case 12: return Type::SERVO180;
        default: return std::nullopt;
    }
}

// Whether a controller of that edition belongs in the editor of the edition chosen.
bool of_chosen_edition(ESP32DeviceType type) {
    // Without board flags there is no chosen edition to compare with, so no controller is turned
    // away.
    const BoardFlags* board = BoardFlags::Current;
    if (!board) return true;
    switch (type) {
        case ESP32DeviceType::SKARN: return board->_isSkarn;
        case ESP32DeviceType::DORV: return board->_isDorv;
        case ESP32DeviceType::VEKA: return board->_isVeka;
        case ESP32DeviceType::SARVENTO: return board->_isSarvento;
        case ESP32DeviceType::NONE: break;
    }
    return true;
}

// The board's name as the main menu shows it.
std::string edition_name(ESP32DeviceType type) {
    switch (type) {
        case ESP32DeviceType::SKARN: return "SKARN";
        case ESP32DeviceType::DORV: return "DORV";
        case ESP32DeviceType::VEKA: return "VEKA";
        case ESP32DeviceType::SARVENTO: return "Sarvento";
        case ESP32DeviceType::NONE: break;
    }
    return "";
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(" \t\r\n"));
    // Text of blanks alone is emptied by the line above; npos + 1 then wraps to 0, and erasing
    // from 0 on an empty string is valid.
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text;
}

}  // namespace

// The callback captures this, so the decoder has to stay at the same address for as long as the
// reader may call it.
ESP32FrameDecoder::ESP32FrameDecoder()
    : reader_([this](std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload) {
          AnalyzePayload(type1, type2, payload);
      }) {}

// The handlers capture this as well, so they must not outlive the enabled state; on_disable drops
// them together.
void ESP32FrameDecoder::on_enable() {
    subscriptions_.add(EventManager::OnDataRetrieved.add([this](const std::vector<std::uint8_t>& bytes) { Decode(bytes); }));
    subscriptions_.add(EventManager::OnLiveDataAnalyzedESP32.add([this] { ShowLiveReadings(); }));
    subscriptions_.add(EventManager::OnWhoAmI_Received.add([this] { start_routine(CheckVersion()); }));
    // What a controller showed goes with it.
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] {
        // Only an ESP32 controller's departure hides the readings; a cable board's leaves them
        // alone. The flag must therefore still be set when the event is raised.
        if (Dataset::ESP32ControllerConnected) show_readings(false);
    }));
}

void ESP32FrameDecoder::on_disable() { subscriptions_.clear(); }

// Bytes arriving with no open port are discarded, along with anything the reader still holds.
void ESP32FrameDecoder::Decode(std::span<const std::uint8_t> packetData) {
    const ESP32SerialPortCommunication* link = ESP32SerialPortCommunication::instance;
    if (!link || !link->PortOpen()) {
        reader_.Clear();
        return;
    }
    // A changed generation means a different connection. Clearing first keeps the remains of a
    // frame from the old line from being joined to the first bytes of the new one.
    if (link->LineGeneration() != reader_line_) {
        reader_.Clear();
        reader_line_ = link->LineGeneration();
    }
    engine::Log::info(Helper::ByteArrayToHex(packetData));
    reader_.Read(packetData);
}

// Sorts a complete frame by its type letters: R W is a who-am-I, R D live data and R P a program.
// Any other pair is logged and ignored.
void ESP32FrameDecoder::AnalyzePayload(std::uint8_t type1, std::uint8_t type2, std::span<const std::uint8_t> payload) {
    if (type1 == Dataset::R && type2 == Dataset::W) {
        if (!Dataset::ESP32AnalyzePacketWhoAmI(payload)) return;
        // A controller made for another edition is not this editor's, as a board of another
        // edition is not: the probe goes on, and the child is told which board it is for.
        if (const auto named = Dataset::ESP32DeviceTypeNamed(payload); named && !of_chosen_edition(*named)) {
            // Leaving in this branch keeps the who-am-I event from being raised, so no version
            // check starts for a refused controller. Letters that name no known edition do not
            // lead here.
            engine::Log::info("Not what you want: an ESP32 controller of another edition");
            link_message::show(ANOTHER_EDITION, edition_name(*named));
            if (ESP32SerialPortCommunication* link = ESP32SerialPortCommunication::instance) link->RefuseController();
            return;
        }
        EventManager::Raise_OnWhoAmIReceived();
    } else if (type1 == Dataset::R && type2 == Dataset::D) {
        // The result needs no test, because the parser itself raises the live-data event when it
        // succeeds.
        Dataset::ESP32AnalyzePacketReadLiveData(payload);
    } else if (type1 == Dataset::R && type2 == Dataset::P) {
        engine::Log::info(Helper::ByteArrayToHex(payload));
        engine::Log::info("Program from device received - go analyse it");
    } else {
        engine::Log::info("An ESP32 frame of type " + std::string{static_cast<char>(type1), static_cast<char>(type2)} + " is ignored");
    }
}

void ESP32FrameDecoder::ShowLiveReadings() { show_readings(true); }

// Walks the panel's slots and matches each to its port's reading. With connected false it hides
// the controller's views and gives the cable boards' controls back.
void ESP32FrameDecoder::show_readings(bool connected) {
    engine::SceneObject* slots = Panel_Animation::Instance ? Panel_Animation::Instance->slots.get() : nullptr;
    if (!slots) return;
    for (std::size_t k = 0; k < slots->child_count(); ++k) {
        engine::SceneObject& slot = slots->child(k);
        // The slot shows the port the port panel writes its component to.
        const int port = Helper::GetRJPortESP32(static_cast<int>(k));
        const Drop_Slot* slot_port = slot.get_component<Drop_Slot>();
        engine::SceneObject* widget = slot_port ? slot_port->sensor_reading_slot.get() : nullptr;
        engine::SceneObject* sensitivity_holder = slot.find_child("ESP32_IR");
        auto* sensitivity = sensitivity_holder ? sensitivity_holder->get_component<NewIRLiveReadings>() : nullptr;
        // A negative port means the slot has none; it has to be caught before the port is used as
        // an index below.
        if (port < 0 || !widget) continue;
        const RJPortData& reading = ESP32ReadLiveData.RJPorts[static_cast<std::size_t>(port)];
        const bool ir = connected && reading.kind() == 3;
        if (sensitivity) {
            // Set before the control is activated, so it already has its port when it appears.
            sensitivity->portID = port;
            sensitivity->object().set_active(ir);
        }
        // The controller's own control takes the place of the cable boards' threshold slider and
        // calibration, which stand where it does; they come back with the controller gone.
        const SimulatorBlock_ID placed = port_panel::component_in(slot);
        // With an IR component placed and an IR reading on the port, the cable controls are
        // hidden. Once the controller is gone ir is false and they return.
        const bool cable_ir = placed == SimulatorBlock_ID::IRLine || placed == SimulatorBlock_ID::IRObject;
        for (const char* cable_control : {"IR", "Calibrate"})
            if (engine::SceneObject* control = slot.find_child(cable_control)) control->set_active(cable_ir && !ir);
        // Comes after the controls are switched, since this early continue would otherwise leave
        // them unrestored on a disconnect.
        if (!connected || reading.kind() == 0) {
            reading_widget::hide_views(*widget);
            widget->set_active(false);
            continue;
        }
        // The first data byte is passed on only as zero or not zero.
        reading_widget::show_kind(*widget, reading_of(reading.kind()), reading.dataFromDevice[0] != 0);
    }
}

// Accepts exactly two whole numbers around one point, with blanks allowed outside: "1.10" gives 1
// and 10. "1.2.3" gives nothing, because the part after the first point is not a number.
std::optional<std::pair<int, int>> ESP32FrameDecoder::ParseVersion(const std::string& text) {
    const std::string version = trimmed(text);
    const std::size_t point = version.find('.');
    if (point == std::string::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        // from_chars stops at the first character that is not a digit and reports overflow as an
        // error. Requiring it to stop at the very end rejects text such as "3b".
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
        return value;
    };
    const auto major = number(std::string_view(version).substr(0, point));
    const auto minor = number(std::string_view(version).substr(point + 1));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}

// Only the edition part of the path varies. A controller of type NONE is asked for under "none".
std::string ESP32FrameDecoder::VersionPath(ESP32DeviceType type) {
    const char* edition = "none";
    switch (type) {
        case ESP32DeviceType::SKARN: edition = "skarn"; break;
        case ESP32DeviceType::DORV: edition = "dorv"; break;
        case ESP32DeviceType::VEKA: edition = "veka"; break;
        case ESP32DeviceType::SARVENTO: edition = "sarvento"; break;
        case ESP32DeviceType::NONE: break;
    }
    return std::string("/apps/esp32/") + edition + "/firmware/version";
}

// Runs as a routine after each accepted who-am-I. It ends early, without raising the update event,
// when no server is set, no address is available, the request fails or the answer is malformed.
engine::Routine ESP32FrameDecoder::CheckVersion() {
    if (!version_check::server_configured()) {
        engine::Log::info("No firmware server is set: the ESP32 firmware is not checked online");
        co_return;
    }
    const auto server = version_check::server_address();
    if (!server) co_return;
    auto answer = platform::HttpClient::get(*server + VersionPath(ESP32WhoAmIData.deviceType));
    // Suspends this routine until the request is finished, so the rest of the application keeps
    // running meanwhile.
    co_await engine::wait_until([answer] { return answer->done(); });
    // An error page is no version: only a successful answer is compared.
    if (!answer->succeeded()) {
        engine::Log::error("The newest ESP32 firmware could not be asked for: " + answer->error());
        co_return;
    }
    const auto online = ParseVersion(answer->body_text());
    const std::pair<int, int> local{ESP32WhoAmIData.firmwareVersion, ESP32WhoAmIData.firmwareSubVersion};
    // Logged before the parse result is tested, so a malformed answer can still be seen in the
    // log.
    engine::Log::info(trimmed(answer->body_text()) + " " + std::to_string(local.first) + "." + std::to_string(local.second));
    if (!online) {
        engine::Log::warning("The ESP32 firmware version file is not two numbers joined by \".\"");
        co_return;
    }
    // Compared as numbers: 1.10 is newer than 1.9.
    if (*online > local) {
        engine::Log::error("Update Available");
        EventManager::Raise_OnESP32FWUpdateExists();
    } else {
        // Reached for an equal version and also when the controller's firmware is newer than the
        // server's.
        engine::Log::info("The ESP32 firmware is up to date");
    }
}
