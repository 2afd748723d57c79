// Runs a fake ESP32 controller on a pty so the editor can be tried by hand: it prints the pty's
// path; put it in the setting "serial_ports_extra" and connect over USB from the editor of an
// ESP32 edition. Lines on standard input steer it: "unplug" drops the line, "silent" stops its
// live data, "garbage" puts noise between its frames, "unclosed" leaves its next frame open,
// "touch" toggles the state of every port, "program" prints the last program it received,
// "quit" ends.
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "FakeESP32Controller.h"
#include "PtyPair.h"

int main() {
    testing_support::PtyPair pty;
    testing_support::FakeESP32Controller controller(pty);
    std::cout << pty.slave_path() << std::endl;
    for (;;) {
        controller.poll();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // Waits for a command at most 16 ms, which is also the pace of the fake's polling.
        if (::poll(&in, 1, 16) <= 0) continue;
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") break;
        if (line == "unplug") controller.hang_up();
        if (line == "silent") controller.faults.stop_live_data = true;
        if (line == "garbage") controller.faults.garbage_between_frames = !controller.faults.garbage_between_frames;
        if (line == "unclosed") controller.faults.unclosed_next_frame = true;
        if (line == "touch")
            for (auto& state : controller.answers.port_state) state = state ? 0 : 1;
        if (line == "program" && !controller.programs().empty()) {
            const auto& program = controller.programs().back();
            std::cout << std::string(program.begin(), program.end()) << std::endl;
        }
        std::cout << "ok " << line << " (" << controller.requests().size() << " requests, " << controller.programs().size()
                  << " programs)" << std::endl;
    }
}
