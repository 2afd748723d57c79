/*
 * Finds robots by a UDP scan and then holds the link to the one picked, using the same socket
 * object for both. A scan sends its question to the discovery address, Find_Ips collects the
 * replies frame by frame, and IP_ListWithBots shows them as entries to click. A click reopens the
 * socket towards one robot; from then on StartReceiving takes the datagrams and AnswerReceiving
 * announces them and watches for silence. An empty picked_address_ means that no robot is picked,
 * and startReceiving decides which of the two readers may take from the socket.
 */
#include "UDPClient.h"

#include "RobotNickname.h"
#include "RobotReplyReader.h"
#include "robot/Dataset.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Functions.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "link/LinkMessage.h"
#include "platform/IoError.h"
#include "platform/UdpSocket.h"

namespace {

constexpr std::size_t NAME_AT = 12;
constexpr std::size_t NAME_END = NAME_AT + robot_nickname::LENGTH;

std::uint16_t setting_port(const char* key, int fallback) {
    const int port = engine::Settings::get_int(key, fallback);
    // A stored 70000 gives the fallback; the cast alone would turn it into port 4464.
    return static_cast<std::uint16_t>(port >= 0 && port <= 65535 ? port : fallback);
}

// Only a robot's who-am-I reply is a robot: anything else on the scan port is not listed. It is
// read as the link reads every reply, whatever its length field and checksum say.
std::optional<std::vector<std::uint8_t>> who_am_i_in(const std::vector<std::uint8_t>& datagram) {
    std::optional<std::vector<std::uint8_t>> found;
    RobotReplyReader reader({.reply = [&found](std::uint8_t letter, std::span<const std::uint8_t> packet) {
        // The first who-am-I in the datagram counts. It is copied because a span owns no bytes and
        // the result must outlive the reader.
        if (letter == Dataset::WHO_AM_I && !found) found.emplace(packet.begin(), packet.end());
    }});
    reader.Read(datagram);
    return found;
}

// The name field pads with zero bytes; the list shows the name without them.
std::string robot_name(const std::vector<std::uint8_t>& d) {
    std::string name;
    for (std::size_t i = NAME_AT; i < NAME_END && d[i] != 0; ++i) name += static_cast<char>(d[i]);
    return robot_nickname::safe(name);
}

// Scene objects may be unset, so a null one is passed over here instead of at each caller.
void show(engine::SceneObject* object, bool visible) {
    if (object) object->set_active(visible);
}

void set_usable(engine::ui::Button* button, bool usable) {
    if (button) button->set_interactable(usable);
}

}  // namespace

UDPClient* UDPClient::instance = nullptr;

UDPClient::UDPClient() : udp_port(setting_port(SCAN_PORT_SETTING, DEFAULT_SCAN_PORT)) { instance = this; }

UDPClient::~UDPClient() {
    if (instance == this) instance = nullptr;
}

void UDPClient::on_enable() {
    subscriptions_.add(EventManager::OnAskForLiveReadings.add([this] { GetLiveReadings(); }));
    subscriptions_.add(EventManager::OnDeviceDisconnected.add([this] { Disconnect_Btn(); }));
    subscriptions_.add(EventManager::OnNicknameButtonChange.add([this] { NickNameChange(); }));
}

void UDPClient::on_disable() { subscriptions_.clear(); }

bool UDPClient::connected() const { return Dataset::connectionStatus == Connection_Status::WIFI_CONNECTED; }

void UDPClient::on_frame() {
    // The timer is set by SearchingForBots and cleared by Disconnect. Find_Ips takes at most one
    // datagram per call, so several robots answering together are collected over several frames.
    if (ipFinderTimer > 0) {
        Find_Ips();
        ipFinderTimer -= engine::Time::delta_time();
    }
    // Receiving comes before answering, so a datagram is announced in the frame it is read and
    // renews the silence timer before that timer is counted down.
    StartReceiving();
    AnswerReceiving();
}

void UDPClient::ClearAllDevices() {
    for (engine::SceneObject* entry : device) show(entry, false);
}

void UDPClient::Wifi_Open_Connection() {
    ClearAllDevices();
    show(wifiScanResults, true);
    SearchForBots();
}

void UDPClient::Scan_Btn() {
    ClearAllDevices();
    SearchForBots();
}

void UDPClient::show_scanning(bool scanning) {
    set_usable(stopScanBtn, scanning);
    set_usable(scanBtn, !scanning);
    show(scanLoading, scanning);
    show(scanFinished, !scanning);
    // Hidden in both states; only IP_ListWithBots shows it, once it is known that nothing was
    // found.
    show(scanEmpty, false);
}

void UDPClient::SearchForBots() {
    show_scanning(true);
    stop_routine(_waitForScan);
    stop_routine(_serchingForBots);
    // Both routines last LIST_TIME, and this one is started first: the finished view it shows has
    // to come before IP_ListWithBots, which hides that view again when no robot answered.
    _waitForScan = start_routine(Wait_For_Scan(LIST_TIME));
    WhoMessage();
    _serchingForBots = start_routine(SearchingForBots(LIST_TIME));
}

engine::Routine UDPClient::Wait_For_Scan(double seconds) {
    co_await engine::wait_seconds(seconds);
    _waitForScan = 0;
    show_scanning(false);
}

void UDPClient::WhoMessage() {
    // The scan port moves on with every scan and wraps back to where it started; the socket it
    // replaces is closed by open().
    const int base = setting_port(SCAN_PORT_SETTING, DEFAULT_SCAN_PORT);
    if (!clientUDP) clientUDP = std::make_unique<platform::UdpSocket>();
    // With no picked address, SendData() below sends to the discovery address instead of to a
    // connected robot.
    picked_address_.clear();
    try {
        clientUDP->open(static_cast<std::uint16_t>(udp_port));
    } catch (const platform::IoError& e) {
        engine::Log::error(e.what());
    }
    // The number moves on even when the port did not open, so the next scan tries another one.
    // With a base of 0 it is left as it is, since binding to port 0 lets the system choose.
    if (base != 0) udp_port = udp_port >= 65535 ? base : udp_port + 1;
    SendData("WHO?");
}

engine::Routine UDPClient::SearchingForBots(double seconds) {
    ipAddresses_.clear();
    deviceName_.clear();
    botFoundCopy.clear();
    // Starts the collecting in on_frame(); replies that come in sooner wait in the socket until
    // they are read.
    ipFinderTimer = COLLECT_TIME;
    co_await engine::wait_seconds(seconds);
    _serchingForBots = 0;
    IP_ListWithBots();
}

void UDPClient::Find_Ips() {
    if (!clientUDP || startReceiving) return;
    const std::optional<platform::UdpSocket::Datagram> reply = clientUDP->receive();
    if (!reply) return;
    const std::optional<std::vector<std::uint8_t>> who_am_i = who_am_i_in(reply->bytes);
    if (!who_am_i) return;
    // Address and name are added together, because IP_ListWithBots pairs the two lists by index.
    ipAddresses_.push_back(reply->address + ":" + std::to_string(reply->port));
    deviceName_.push_back(robot_name(*who_am_i));
}

void UDPClient::IP_ListWithBots() {
    // An empty list says why it is empty.
    show(scanFinished, !ipAddresses_.empty());
    show(scanEmpty, ipAddresses_.empty());
    // The entries are a fixed set from the scene: with five of them and eight robots found, the
    // first five are shown.
    for (std::size_t k = 0; k < ipAddresses_.size() && k < device.size(); ++k) {
        engine::SceneObject& entry = *device[k];
        entry.set_active(true);
        botFoundCopy.push_back(&entry);
        // The entry displays address and port, but a pick needs the address alone, as the link
        // takes the robot's port from the settings.
        const std::string address = ipAddresses_[k].substr(0, ipAddresses_[k].find(':'));
        const std::string name = deviceName_[k];
        if (auto* text = entry.child(0).get_component<engine::ui::Text>()) text->set_text(name);
        if (auto* text = entry.child(1).get_component<engine::ui::Text>()) text->set_text(ipAddresses_[k]);
        if (auto* button = entry.get_component<engine::ui::Button>()) {
            // Entries are reused from scan to scan; without this, one click would also pick the
            // robot an earlier scan had put here.
            button->on_click.clear();
            button->on_click.add([this, address, name] { OnIpClick(address, name); });
        }
    }
}

void UDPClient::Stop_Scan() {
    show_scanning(false);
    Disconnect();
    stop_routine(_waitForScan);
    // Once this routine is stopped, IP_ListWithBots does not run, so robots found so far are not
    // listed.
    stop_routine(_serchingForBots);
    _waitForScan = _serchingForBots = 0;
}

void UDPClient::Close() {
    show(wifiScanResults, false);
    Stop_Scan();
    Disconnect();
}

void UDPClient::OnIpClick(const std::string& address, const std::string& name) {
    if (!clientUDP) clientUDP = std::make_unique<platform::UdpSocket>();
    try {
        clientUDP->open(setting_port(LINK_PORT_SETTING, DEFAULT_LINK_PORT));
        clientUDP->connect(address, setting_port(ROBOT_PORT_SETTING, DEFAULT_ROBOT_PORT));
    } catch (const platform::IoError& e) {
        engine::Log::error(e.what());
        clientUDP->close();
        link_message::show(NO_ANSWER);
        return;
    }
    // Set only after connect() succeeded and before the question is sent, because SendData()
    // chooses by it between the connected robot and the discovery address.
    picked_address_ = address;
    Dataset::Device_Nickname = name;
    SendData("WHO?");
    startReceiving = true;
    // The link does not count as connected yet; the first datagram from this robot within this
    // time makes it so.
    pickTimer = PICK_ANSWER_TIME;
}

void UDPClient::StartReceiving() {
    if (!startReceiving || !clientUDP || !clientUDP->is_open()) return;
    std::optional<platform::UdpSocket::Datagram> datagram = clientUDP->receive();
    // The socket is connected to the robot, so the system passes only its datagrams; the check
    // says so here too.
    if (!datagram || datagram->address != picked_address_) return;
    bytesReceived = std::move(datagram->bytes);
    answerReceived = true;
}

void UDPClient::AnswerReceiving() {
    if (answerReceived) {
        // A datagram with any content renews the link, not only a complete reply.
        connectionTimer = SILENCE_LIMIT;
        // Runs for the first datagram of a link only. The status is set before the event, so
        // handlers find the link connected, and the connection is announced before the data that
        // proved it.
        if (!connectionEstablished) {
            connectionEstablished = true;
            show(wifiScanResults, false);
            Dataset::connectionStatus = Connection_Status::WIFI_CONNECTED;
            if (Functions* shared = Functions::Instance) shared->isConnected_WIFI(true);
            EventManager::Raise_OnDeviceConnected();
        }
        EventManager::Raise_OnDataRetrieved(bytesReceived);
        engine::Log::info(std::string(bytesReceived.begin(), bytesReceived.end()));
        answerReceived = false;
    }
    if (connectionEstablished) {
        connectionTimer -= engine::Time::delta_time();
        if (connectionTimer <= 0) {
            connectionTimer = 0;
            // Both flags are cleared before the event, so its handlers do not find the lost link
            // still marked as established.
            startReceiving = false;
            connectionEstablished = false;
            EventManager::Raise_OnDeviceDisconnected();
            // While this component is subscribed, the event above has already run Disconnect()
            // through Disconnect_Btn(), and this call then finds nothing left to close and
            // returns.
            Disconnect();
            link_message::show(LINK_LOST);
        }
    } else if (startReceiving) {
        // A robot that is off or out of range would otherwise hold the pick for ever.
        pickTimer -= engine::Time::delta_time();
        if (pickTimer <= 0) {
            // No disconnection is raised here, because no connection was announced for this pick.
            startReceiving = false;
            clientUDP->close();
            picked_address_.clear();
            link_message::show(NO_ANSWER);
        }
    }
}

void UDPClient::SendData(const std::string& text) {
    if (!clientUDP || !clientUDP->is_open()) {
        engine::Log::error("UDP send without a socket: " + text);
        return;
    }
    // The text goes out as it stands, one command to a datagram; the line feed that ends a command
    // on the serial line is not added.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    try {
        if (picked_address_.empty())
            clientUDP->send_to(bytes, engine::Settings::get_string(DISCOVERY_ADDRESS_SETTING, DEFAULT_DISCOVERY_ADDRESS),
                               setting_port(ROBOT_PORT_SETTING, DEFAULT_ROBOT_PORT));
        else
            clientUDP->send(bytes);
    } catch (const platform::IoError& e) {
        engine::Log::error(e.what());
    }
}

void UDPClient::GetLiveReadings() {
    if (connected()) SendData("R:");
}

void UDPClient::NickNameChange() {
    if (connected() && nickname) SendData("NI:" + robot_nickname::safe(nickname()));
}

void UDPClient::Disconnect_Btn() {
    // A datagram read but not yet handled would otherwise make AnswerReceiving() announce a new
    // connection after this one was ended.
    answerReceived = false;
    startReceiving = false;
    Disconnect();
}

void UDPClient::Disconnect() {
    // Another link's disconnection leaves a scan alone; another handler of the same event may
    // already have cleared the status of this link's.
    if (!connected() && picked_address_.empty()) return;
    ipFinderTimer = 0;
    if (clientUDP) clientUDP->close();
    picked_address_.clear();
    startReceiving = false;
    connectionEstablished = false;
    // A pick that was never answered can end here while the robot is connected over USB; that
    // status must stay.
    if (connected()) Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
    // The sketch upload asks this flag: a link that is gone must not look connected.
    if (Functions* shared = Functions::Instance) shared->isConnected_WIFI(false);
}
