// Program upload over the USB and Wi-Fi links: the file by revision and mode, framed packets at a
// fixed pace, the end frame and the board's answer.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Crc_Calculation.h"
#include "LinkMessage.h"
#include "Manager.h"
#include "ControllerLink.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/services/ProgramOutputs.h"
#include "foundation/widgets/ProgressBarUI.h"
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

// The connected link that owns this transport, or null.
ControllerLink* link_of(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    ControllerLink* link = ControllerLink::Active();
    if (!link) return nullptr;
    if ((s_port && link->Serial_Port() == s_port) || (mySocket && link->Socket() == mySocket)) return link;
    return nullptr;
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
    if (upload_running_ || Asking_Revision()) return;
    Connected_To = connected_to;
    // No readings and no heartbeat go out on the link while it uploads.
    if (ControllerLink* link = ControllerLink::At(connected_to)) {
        link->Stop_Live_Readings(true);
        link->Pause_Heartbeat();
    }
    // Which file a board takes depends on its revision: ask it, and wait for the answer.
    With_Revision(connected_to, [this, s_port, mySocket] { start_upload(s_port, mySocket); });
}

void Manager::With_Revision(std::uint8_t address, std::function<void()> then) {
    if (Asking_Revision()) return;
    if (HARDWARE_VERSION != _hardware_revision::NULL_ || arduino_mode()) {
        then();
        return;
    }
    asking_revision_ = true;
    revision_routine_ = start_routine(ask_revision(address, std::move(then)));
}

engine::Routine Manager::ask_revision(std::uint8_t address, std::function<void()> then) {
    // A reply lost on the line (a bad CRC) is asked for again.
    for (int attempt = 0; attempt < REVISION_ATTEMPTS && HARDWARE_VERSION == _hardware_revision::NULL_; ++attempt) {
        ControllerLink* link = ControllerLink::At(address);
        if (!link) {
            asking_revision_ = false;
            co_return;
        }
        link->Requests().Get_Hardware_Revision();
        const double asked = engine::Time::time();
        co_await engine::wait_until([asked] {
            return HARDWARE_VERSION != _hardware_revision::NULL_ || engine::Time::time() - asked >= REVISION_TIMEOUT;
        });
    }
    asking_revision_ = false;
    if (HARDWARE_VERSION == _hardware_revision::NULL_) {
        hide_sending_panel();
        link_message::show(link_message::reconnect);
        ControllerLink::Give_Back(address);
        co_return;
    }
    then();
}

void Manager::start_upload(platform::SerialPort* s_port, platform::TcpClient* mySocket) {
    const bool script = sends_script();
    engine::Log::info(std::string("HARDWARE_VERSION ") + revision_name(HARDWARE_VERSION));
    auto refuse = [this](const char* phrase, const std::string& block = "") {
        hide_sending_panel();
        link_message::show(phrase, block);
        ControllerLink::Give_Back(Connected_To);
    };
    // An outdated file would put an older program on the board than the one on the screen.
    if (const std::optional<std::string> stale = ProgramOutputs::stale_reason()) {
        refuse(link_message::stale_program, *stale);
        return;
    }
    // An image is sent once, for the program it was built from: without a fresh one the build runs
    // first and asks again when it is done.
    std::error_code error;
    const fs::file_time_type image_time = fs::last_write_time(hex_image_path, error);
    const bool fresh_image = !hex_image_path.empty() && !error && image_time != sent_image_time_;
    if (!script && !fresh_image && Start_Build()) {
        engine::Log::info("No image built for this program: building it");
        hide_sending_panel();
        // The build pauses the readings itself; the heartbeat watches the board meanwhile.
        if (ControllerLink* link = ControllerLink::At(Connected_To)) link->Resume_Heartbeat();
        Start_Build()(Connected_To);
        return;
    }
    const fs::path file = script ? engine::Paths::persistent_data() / "send.txt" : hex_image_path;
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
    if (!script) sent_image_time_ = image_time;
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
    ControllerLink* link = link_of(s_port, mySocket);
    if (link) link->Requests()._waiting_hex_file_response = true;
    if (!transport_open(s_port, mySocket) || !Write_To_Stream(end, s_port, mySocket)) {
        engine::Log::error("Error: Couldn't find serial port.22222");
        if (upload_running_) Stop_Upload(true);
        co_return;
    }
    engine::Log::info("Written");
    co_await engine::wait_seconds(ANSWER_TIMEOUT);
    // Still here: the board never answered the end of the upload.
    upload_running_ = false;
    if (link && link_of(s_port, mySocket) == link) link->Requests()._waiting_hex_file_response = false;
    hide_sending_panel();
    set_upload_progress(0);
    link_message::show(link_message::no_answer);
    ControllerLink::Give_Back(Connected_To);
}

void Manager::upload_answer(const std::string& hex) {
    if (!upload_running_) return;
    // WRONG CHECKSUM and a zero byte, as handed over: last byte first.
    if (hex == "004D55534B4345484320474E4F5257") link_message::show(link_message::resend);
    end_upload();
    ControllerLink::Give_Back(Connected_To);
}

void Manager::end_upload() {
    stop_routine(upload_routine_);
    upload_running_ = false;
    set_upload_progress(0);
}

bool Manager::Upload_On(std::uint8_t address) const {
    return (upload_running_ || Asking_Revision()) && Connected_To == address;
}

void Manager::Stop_Upload(bool lost) {
    if (!upload_running_ && !Asking_Revision()) return;
    stop_routine(revision_routine_);
    asking_revision_ = false;
    end_upload();
    hide_sending_panel();
    if (lost) link_message::show(link_message::lost_while_sending);
    // Cancelled: the link goes back to its heartbeat and readings.
    else ControllerLink::Give_Back(Connected_To);
}

void Manager::set_upload_progress(float percentage) {
    // Whole percents: a child reads "67%", not "66.66666%".
    upload_percentage_ = std::round(percentage);
    Inventory* inventory = Inventory::Instance;
    engine::SceneObject* panel = inventory ? inventory->Sending_Panel.get() : nullptr;
    if (!panel) return;
    if (auto* bar = panel->get_component_in_children<TolvarCommon::ProgressBarUI>(true)) bar->SetPercentage(upload_percentage_);
}
