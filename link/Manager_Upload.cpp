// Program upload over the USB and Wi-Fi links: the file by revision and mode, framed packets at a
// fixed pace, the end frame and the board's answer.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Crc_Calculation.h"
#include "LinkMessage.h"
#include "Manager.h"
#include "UsbSerialLink.h"
#include "app/shared/Functions.h"
#include "app/shared/Inventory.h"
#include "app/shared/ProgramOutputs.h"
#include "app/shared/ProgressBarUI.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/SerialPort.h"
#include "platform/TcpClient.h"

namespace fs = std::filesystem;

namespace {

const char* revision_name(_hardware_revision revision) {
    switch (revision) {
        case _hardware_revision::ORVAN: return "ORVAN";
        case _hardware_revision::TUSKOS: return "TUSKOS";
        default: return "NULL";
    }
}

bool arduino_mode() { return Functions::Instance && Functions::Instance->Arduino_Mode(); }

// The script goes to TUSKOS boards in block mode; every other case sends the built image.
bool sends_script() { return Manager::HARDWARE_VERSION == _hardware_revision::TUSKOS && !arduino_mode(); }

void hide_sending_panel() {
    if (Inventory* inventory = Inventory::Instance)
        if (inventory->Sending_Panel) inventory->Sending_Panel->set_active(false);
}

// Lets the link that carried the upload go back to readings and heartbeat.
void allow_live_readings() {
    if (Functions::Instance && Functions::Instance->isConnected_USB()) {
        if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Invoke_check_allow_live_readings();
    }
}

bool transport_open(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    return (s_port && s_port->is_open()) || (mySocket && mySocket->connected());
}

void append_crc(std::vector<std::uint8_t>& frame) {
    const std::uint16_t crc = Crc_Calculation::Crc16_calculate(frame);
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

}  // namespace

void Manager::Send_hex_file(std::uint8_t connected_to, platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    if (upload_running_) return;
    if (Functions::Instance && Functions::Instance->isConnected_USB())
        if (UsbSerialLink* usb = UsbSerialLink::Current()) usb->Immediate_Stop_Checking_Connected();
    Connected_To = connected_to;
    if (HARDWARE_VERSION == _hardware_revision::NULL_ && !arduino_mode()) {
        // Which file a board takes depends on its revision: ask it, and wait for the answer.
        upload_running_ = true;
        upload_routine_ = start_routine(upload_after_revision(s_port, mySocket));
        return;
    }
    start_upload(s_port, mySocket);
}

engine::Routine Manager::upload_after_revision(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    Send_hex(Connected_To == 1 ? "2A2A010002000100FF" : "2A2A020002000100FF", s_port, mySocket);
    const double asked = engine::Time::time();
    co_await engine::wait_until([asked] {
        return HARDWARE_VERSION != _hardware_revision::NULL_ || engine::Time::time() - asked >= REVISION_TIMEOUT;
    });
    upload_running_ = false;
    if (HARDWARE_VERSION == _hardware_revision::NULL_) {
        hide_sending_panel();
        link_message::show(link_message::reconnect);
        allow_live_readings();
        co_return;
    }
    start_upload(s_port, mySocket);
}

void Manager::start_upload(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    const bool script = sends_script();
    engine::Log::info(std::string("HARDWARE_VERSION ") + revision_name(HARDWARE_VERSION));
    auto refuse = [](const char* phrase, const std::string& block = "") {
        hide_sending_panel();
        link_message::show(phrase, block);
        allow_live_readings();
    };
    // An outdated file would put an older program on the board than the one on the screen.
    if (const std::optional<std::string> stale = ProgramOutputs::stale_reason()) {
        refuse(link_message::stale_program, *stale);
        return;
    }
    const fs::path file = script ? engine::Paths::persistent_data() / "send.txt"
                                 : (hex_image_path.empty() ? engine::Paths::persistent_data() / "Build" / "sketch_usbTest.ino.hex"
                                                           : hex_image_path);
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        engine::Log::info("File doesnt exist = " + file.string());
        refuse(script ? link_message::empty_program : link_message::not_built);
        return;
    }
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A script of white space alone holds no statement either.
    if (bytes.empty() || (script && bytes.end() == std::find_if(bytes.begin(), bytes.end(), [](std::uint8_t b) {
                              return b != ' ' && b != '\t' && b != '\r' && b != '\n';
                          }))) {
        refuse(link_message::empty_program);
        return;
    }
    Header = {0x2A, 0x2A, Connected_To, 0x00, static_cast<std::uint8_t>(script ? 0x57 : 0x23), 0x00};
    bytes_packets.clear();
    for (std::size_t at = 0; at < bytes.size(); at += PACKET_SIZE)
        bytes_packets.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                   bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), at + PACKET_SIZE)));
    array_length = static_cast<int>(bytes_packets.size());
    upload_running_ = true;
    set_upload_progress(0);
    if (Inventory* inventory = Inventory::Instance)
        if (inventory->Sending_Panel) inventory->Sending_Panel->set_active(true);
    upload_routine_ = start_routine(upload(s_port, mySocket));
}

engine::Routine Manager::upload(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    const bool script = Header[4] == 0x57;
    // Each frame is due at a fixed time from the start, so frame-by-frame rounding does not add up.
    const double started = engine::Time::time();
    auto due = [started](int frame) {
        return engine::wait_until([started, frame] { return engine::Time::time() >= started + PACKET_PERIOD * (frame + 1); });
    };
    for (int i = 0; i < array_length; ++i) {
        co_await due(i);
        const std::vector<std::uint8_t>& chunk = bytes_packets[static_cast<std::size_t>(i)];
        std::vector<std::uint8_t> frame(Header);
        frame.push_back(static_cast<std::uint8_t>(chunk.size() & 0xFF));
        frame.push_back(static_cast<std::uint8_t>(chunk.size() >> 8));
        frame.insert(frame.end(), chunk.begin(), chunk.end());
        append_crc(frame);
        // A write that fails closes its link, which stops this upload and tells the user.
        if (!transport_open(s_port, mySocket) || !Write_To_Stream(frame, s_port, mySocket)) {
            engine::Log::error("Error: Couldn't find serial port.1111");
            if (upload_running_) Stop_Upload(true);
            co_return;
        }
        set_upload_progress(100.0f * static_cast<float>(i + 1) / static_cast<float>(array_length));
    }
    co_await due(array_length);
    std::vector<std::uint8_t> end = script ? std::vector<std::uint8_t>{0x2A, 0x2A, Connected_To, 0x00, 0x58, 0x00, 0x01, 0x00, 0x31}
                                           : std::vector<std::uint8_t>{0x2A, 0x2A, Connected_To, 0x00, 0x23, 0x00, 0x02, 0x00, 0x58, 0x31};
    append_crc(end);
    UsbSerialLink* usb = UsbSerialLink::Current();
    if (s_port && usb && usb->Serial_Port() == s_port) usb->_waiting_hex_file_response = true;
    if (!transport_open(s_port, mySocket) || !Write_To_Stream(end, s_port, mySocket)) {
        engine::Log::error("Error: Couldn't find serial port.22222");
        if (upload_running_) Stop_Upload(true);
        co_return;
    }
    engine::Log::info("Written");
    co_await engine::wait_seconds(ANSWER_TIMEOUT);
    // Still here: the board never answered the end of the upload.
    upload_running_ = false;
    if (usb && UsbSerialLink::Current() == usb) usb->_waiting_hex_file_response = false;
    hide_sending_panel();
    set_upload_progress(0);
    link_message::show(link_message::no_answer);
    allow_live_readings();
}

void Manager::upload_answer(const std::string& hex) {
    if (!upload_running_) return;
    // WRONG CHECKSUM and a zero byte, as handed over: last byte first.
    if (hex == "004D55534B4345484320474E4F5257") link_message::show(link_message::resend);
    end_upload();
    allow_live_readings();
}

void Manager::end_upload() {
    stop_routine(upload_routine_);
    upload_running_ = false;
    set_upload_progress(0);
}

void Manager::Stop_Upload(bool lost) {
    if (!upload_running_) return;
    end_upload();
    hide_sending_panel();
    if (lost) link_message::show(link_message::lost_while_sending);
}

void Manager::set_upload_progress(float percentage) {
    // Whole percents: a child reads "67%", not "66.66666%".
    upload_percentage_ = std::round(percentage);
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* panel = inventory ? inventory->Sending_Panel.get() : nullptr;
    if (!panel) return;
    if (auto* bar = panel->get_component_in_children<TolvarCommon::ProgressBarUI>(true)) bar->SetPercentage(upload_percentage_);
}
