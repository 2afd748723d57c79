// Runs a fake controller so the program can be tried by hand. On a pty (the default) it prints
// the pty's path: put it in the setting "serial_ports_extra" and connect over USB. With "--tcp"
// it listens on 127.0.0.1 (at the port given after it, or a free one) and prints "127.0.0.1
// <port>": put them in the settings "wifi_controller_host" and "wifi_controller_port" and connect
// over Wi-Fi. The board is "veka" unless "zorvino" or "sarvento" is given. Lines on standard
// input steer it: "unplug" drops the line, "battery <mV>" sets the level, "port <index> <hex>"
// sets the value bytes a port reports in its live readings (configuration index 0 to 6, A, B, C,
// 1, 3, 2, 4; "port 3 2C01" reports 300 cm from an ultrasonic sensor on port 1), "state <n>" the
// run state the readings carry, "config" prints the configuration it was sent, "record <type>
// <ms> <speed> ..." holds a recording of those moves (move type, duration, speed; each after the
// one before) for the next receive request ("record" alone forgets it), "last <command hex>"
// prints the data of the last frame received with that command ("last 4C": the keypad mask),
// "quit" ends.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakeController.h"
#include "FakeRecording.h"
#include "PtyPair.h"

namespace {

std::string hex_of(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    char digits[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", b);
        hex += digits;
    }
    return hex;
}

}  // namespace

int main(int argc, char** argv) {
    std::string board = "veka";
    bool tcp = false;
    int tcp_port = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tcp") {
            tcp = true;
            if (i + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[i + 1][0]))) tcp_port = std::stoi(argv[++i]);
        } else {
            board = arg;
        }
    }
    std::unique_ptr<testing_support::PtyPair> pty;
    std::unique_ptr<testing_support::FakeController> fake;
    if (tcp) {
        fake = testing_support::FakeController::listen_on_loopback(static_cast<std::uint16_t>(tcp_port));
        std::cout << "127.0.0.1 " << fake->port() << std::endl;
    } else {
        pty = std::make_unique<testing_support::PtyPair>();
        fake = std::make_unique<testing_support::FakeController>(*pty);
        std::cout << pty->slave_path() << std::endl;
    }
    if (board == "zorvino") fake->answers = testing_support::FakeController::zorvino();
    else if (board == "sarvento") fake->answers = testing_support::FakeController::sarvento();
    else fake->answers = testing_support::FakeController::veka();
    for (;;) {
        fake->poll();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // Waits for a command at most 5 ms, which is also the pace of the fake's polling.
        if (::poll(&in, 1, 5) > 0) {
            std::string line;
            if (!std::getline(std::cin, line) || line == "quit") break;
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "unplug") fake->hang_up();
            if (command == "battery") words >> fake->answers.battery_millivolts;
            if (command == "state") {
                int state = 0;
                words >> state;
                fake->answers.run_state = static_cast<std::uint8_t>(state);
            }
            if (command == "port") {
                int index = -1;
                std::string hex;
                words >> index >> hex;
                std::vector<std::uint8_t> values;
                for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
                    values.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
                fake->answers.port_values[index] = values;
            }
            if (command == "config") std::cout << hex_of(fake->configuration()) << std::endl;
            if (command == "record") {
                std::vector<testing_support::RecordedMove> moves;
                testing_support::RecordedMove move;
                while (words >> move.type >> move.duration_ms >> move.speed) moves.push_back(move);
                fake->answers.recording = moves.empty() ? std::vector<std::uint8_t>{} : testing_support::recording_of(moves);
            }
            if (command == "last") {
                std::string hex;
                words >> hex;
                const auto wanted = static_cast<std::uint8_t>(std::stoi(hex.empty() ? "0" : hex, nullptr, 16));
                const auto& frames = fake->received();
                auto it = std::find_if(frames.rbegin(), frames.rend(), [&](const auto& f) { return f.command == wanted; });
                std::cout << (it == frames.rend() ? std::string("none") : hex_of(it->data)) << std::endl;
            }
            std::cout << "ok " << line << " (" << fake->received().size() << " frames, " << fake->uploaded().size()
                      << " bytes uploaded)" << std::endl;
        }
    }
}
