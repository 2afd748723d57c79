// A firmware image whose answer ends before the length its server announced: the controller's
// flash refuses it with the download's failure page and never runs the tool, even though the bytes
// that did arrive begin like a sound image. The server is a small one on loopback that announces
// more than it sends and then closes the connection.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <string>
#include <thread>

#include "EngineHarness.h"
#include "FakeFlashTool.h"
#include "PtyPair.h"
#include "app/shared/Dataset.h"
#include "app/shared/EventManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "link/VersionCheck.h"
#include "tools/ESP32FirmwareUpdate.h"
#include "tools/EsptoolFlash.h"

namespace {

using testing_support::FakeFlashTool;

// Answers each GET with the body kept for its path; for the path cut short it announces the whole
// length, sends only the first part and closes.
class ShortAnsweringServer {
public:
    ShortAnsweringServer(std::map<std::string, std::string> bodies, std::string cut_path, std::size_t sent)
        : bodies_(std::move(bodies)), cut_path_(std::move(cut_path)), sent_(sent) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t size = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ShortAnsweringServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int cut_answers() const { return cut_answers_.load(); }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client) {
        std::string request;
        char chunk[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
            if (n <= 0) return;
            request.append(chunk, static_cast<std::size_t>(n));
        }
        const std::size_t from = request.find(' ') + 1;
        const std::string path = request.substr(from, request.find(' ', from) - from);
        const auto found = bodies_.find(path);
        if (found == bodies_.end()) {
            send_all(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        const std::string& body = found->second;
        send_all(client, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n");
        if (path == cut_path_) {
            send_all(client, body.substr(0, sent_));
            ++cut_answers_;
        } else {
            send_all(client, body);
        }
    }

    static void send_all(int client, const std::string& bytes) {
        std::size_t at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(client, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<std::size_t>(n);
        }
    }

    std::map<std::string, std::string> bodies_;
    std::string cut_path_;
    std::size_t sent_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> cut_answers_{0};
    std::thread thread_;
};

TEST(ShortDownload, AnImageEndingBeforeItsAnnouncedLengthIsRefusedAndNothingIsFlashed) {
    testing_support::EngineHarness harness;
    testing_support::PtyPair board;
    FakeFlashTool tool{harness.root_folder() / "tools", "esptool"};
    const std::string folder = "/apps/esp32/dorv/firmware/";
    ShortAnsweringServer server({{folder + "bootloader_dio_40m.bin", "\xE9" "boot"},
                                 {folder + "partitions.bin", "\xAA\x50" "table"},
                                 {folder + "boot_app0.bin", "app0"},
                                 {folder + "firmware.bin", "\xE9" + std::string(4000, 'f')}},
                                folder + "firmware.bin", 100);
    engine::Settings::set_string(version_check::SERVER_SETTING, server.url());
    engine::Settings::set_string(esptool_flash::kToolSetting, tool.path().string());
    Dataset::portConnected = board.slave_path();
    engine::SceneObject::create("Manager").add_component<Manager>()._isDorv = true;
    auto& panel = engine::SceneObject::create("ESP32_FW_Update_Panel");
    auto& running = engine::SceneObject::create("Update_Running", &panel);
    auto& failed = engine::SceneObject::create("Update_Failed", &panel);
    failed.set_active(false);
    auto& flash = engine::SceneObject::create("ESP32FirmwareUpdate").add_component<ESP32FirmwareUpdate>();
    flash.Failed_Page = &failed;
    flash.Failure_Text = &engine::SceneObject::create("Message", &failed).add_component<engine::ui::Text>();
    harness.frames(1);

    EventManager::Raise_OnESP32FWUpdateBegin();
    harness.step(1.6);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (flash.Busy() && std::chrono::steady_clock::now() < deadline) harness.frame(1.0 / 60.0);
    Dataset::portConnected.clear();
    if (flash.Busy())
        for (const std::string& line : harness.logs()) std::cerr << line << "\n";
    ASSERT_FALSE(flash.Busy());
    EXPECT_EQ(server.cut_answers(), 1);
    EXPECT_TRUE(failed.active_self());
    EXPECT_FALSE(running.active_self());
    EXPECT_EQ(flash.Failure_Text->text(), LWXUpdateFW::Failure_Message(LWXUpdateFW::Failed_Step::Download));
    EXPECT_NE(flash.failure.find("firmware.bin"), std::string::npos) << flash.failure;
    harness.step(2);
    EXPECT_EQ(tool.runs(), 0);
    EXPECT_FALSE(std::filesystem::exists(esptool_flash::Work_Folder()));
}

}  // namespace
