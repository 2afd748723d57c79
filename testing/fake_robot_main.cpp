// Runs a fake robot on a pty so the robot scene can be tried by hand: it prints the pty's path;
// put it in the setting "serial_ports_extra" and connect over USB from the robot scene. Lines on
// standard input steer it: "unplug" drops the line, "silent" stops it answering, "garble" spoils
// its next reply, "program" prints the last program it received, "quit" ends.
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "FakeRobot.h"
#include "PtyPair.h"

int main() {
    testing_support::PtyPair pty;
    testing_support::FakeRobot robot(pty);
    std::cout << pty.slave_path() << std::endl;
    for (;;) {
        robot.poll();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // Waits for a command at most 5 ms, which is also the pace of the fake's polling.
        if (::poll(&in, 1, 5) <= 0) continue;
        std::string line;
        if (!std::getline(std::cin, line) || line == "quit") break;
        if (line == "unplug") robot.hang_up();
        if (line == "silent") robot.faults.silent = true;
        if (line == "garble") robot.faults.garble_next_reply = true;
        if (line == "program" && !robot.packets().empty()) {
            const auto& content = robot.packets().back().content;
            std::cout << std::string(content.begin(), content.end()) << std::endl;
        }
        std::cout << "ok " << line << " (" << robot.lines().size() << " lines, " << robot.packets().size() << " packets)"
                  << std::endl;
    }
}
