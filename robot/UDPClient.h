#pragma once
// The robot's link over its own Wi-Fi network, in UDP datagrams. A scan sends "WHO?" to the
// network's broadcast address and lists every who-am-I that comes back within 3 s; the robot the
// user picks gets "WHO?" from the connection socket, and from its first answer on the link is up:
// each datagram from it is handed to the hub as OnDataRetrieved, live readings are asked with "R:"
// and a new name sent with "NI:". 5 s without a datagram ends the link. Nothing else goes over
// Wi-Fi: programs and write data take the USB or Bluetooth link. All of it runs in the frame step
// on non-blocking sockets. The addresses and ports are settings (a trial by hand or a test points
// them at a loopback address).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

namespace platform {
class UdpSocket;
}
namespace engine {
class SceneObject;
namespace ui {
class Button;
}
}  // namespace engine

class UDPClient final : public engine::Component {
public:
    static constexpr const char* DISCOVERY_ADDRESS_SETTING = "robot_wifi_discovery_address";
    static constexpr const char* ROBOT_PORT_SETTING = "robot_wifi_port";
    static constexpr const char* SCAN_PORT_SETTING = "robot_wifi_scan_port";
    static constexpr const char* LINK_PORT_SETTING = "robot_wifi_link_port";
    static constexpr const char* DEFAULT_DISCOVERY_ADDRESS = "192.168.10.255";
    static constexpr int DEFAULT_ROBOT_PORT = 2000;
    static constexpr int DEFAULT_SCAN_PORT = 2002;
    static constexpr int DEFAULT_LINK_PORT = 2001;
    static constexpr double COLLECT_TIME = 3.0;
    static constexpr double LIST_TIME = 4.0;
    static constexpr double SILENCE_LIMIT = 5.0;
    // A picked robot that has not answered by then is given up.
    static constexpr double PICK_ANSWER_TIME = 5.0;
    static constexpr const char* NO_ANSWER = "The robot on Wi-Fi did not answer";
    static constexpr const char* LINK_LOST = "The robot on Wi-Fi was lost";

    static UDPClient* instance;

    // The scan panel: its list entries each hold a button, a name text (child 0) and an address
    // text (child 1); their number is how many robots a scan can list.
    engine::SceneObject* wifiScanResults = nullptr;
    engine::SceneObject* scanLoading = nullptr;
    engine::SceneObject* scanFinished = nullptr;
    // Shown in the finished indicator's place when no robot answered the scan.
    engine::SceneObject* scanEmpty = nullptr;
    engine::ui::Button* scanBtn = nullptr;
    engine::ui::Button* stopScanBtn = nullptr;
    std::vector<engine::SceneObject*> device;
    // The new name the nickname request sends (the settings panel's field).
    std::function<std::string()> nickname;

    UDPClient();
    ~UDPClient() override;
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    // Bound to the scan panel's controls.
    void Wifi_Open_Connection();
    void Scan_Btn();
    void Stop_Scan();
    void Close();
    void OnIpClick(const std::string& address, const std::string& name);

    // The replies of the last scan, in arrival order: sender as "address:port", and robot name.
    const std::vector<std::string>& ipAddresses() const { return ipAddresses_; }
    const std::vector<std::string>& deviceName() const { return deviceName_; }
    bool Picked() const { return startReceiving; }
    // The local port the next scan binds.
    int NextScanPort() const { return udp_port; }

private:
    void SearchForBots();
    void WhoMessage();
    void Find_Ips();
    void IP_ListWithBots();
    void StartReceiving();
    void AnswerReceiving();
    void SendData(const std::string& text);
    void GetLiveReadings();
    void NickNameChange();
    void Disconnect_Btn();
    void Disconnect();
    void ClearAllDevices();
    void show_scanning(bool scanning);
    bool connected() const;

    engine::Routine Wait_For_Scan(double seconds);
    engine::Routine SearchingForBots(double seconds);

    std::unique_ptr<platform::UdpSocket> clientUDP;
    std::string picked_address_;
    int udp_port;
    std::vector<std::uint8_t> bytesReceived;
    double ipFinderTimer = 0;
    double connectionTimer = 0;
    double pickTimer = 0;
    bool connectionEstablished = false;
    bool answerReceived = false;
    bool startReceiving = false;
    std::vector<std::string> ipAddresses_;
    std::vector<std::string> deviceName_;
    std::vector<engine::SceneObject*> botFoundCopy;
    engine::RoutineHandle _serchingForBots = 0;
    engine::RoutineHandle _waitForScan = 0;
    EventSubscriptions subscriptions_;
};
