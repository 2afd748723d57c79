// Runs a fake controller on a pty and prints the pty's path, so the program can be tried by hand:
// put the path in the setting "serial_ports_extra" and connect. Lines on standard input steer it:
// "unplug" drops the line, "battery <mV>" sets the level, "quit" ends.
#include <poll.h>
#include <unistd.h>

#include <iostream>
#include <sstream>
#include <string>

#include "FakeController.h"
#include "PtyPair.h"

int main(int argc, char** argv) {
    testing_support::PtyPair pty;
    testing_support::FakeController fake(pty);
    const std::string board = argc > 1 ? argv[1] : "veka";
    if (board == "zorvino") fake.answers = testing_support::FakeController::zorvino();
    else if (board == "sarvento") fake.answers = testing_support::FakeController::sarvento();
    else fake.answers = testing_support::FakeController::veka();
    std::cout << pty.slave_path() << std::endl;
    for (;;) {
        fake.poll();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        // Waits for a command at most 5 ms, which is also the pace of the fake's polling.
        if (::poll(&in, 1, 5) > 0) {
            std::string line;
            if (!std::getline(std::cin, line) || line == "quit") break;
            std::istringstream words(line);
            std::string command;
            words >> command;
            if (command == "unplug") fake.hang_up();
            if (command == "battery") words >> fake.answers.battery_millivolts;
            std::cout << "ok " << line << " (" << fake.received().size() << " frames, " << fake.uploaded().size()
                      << " bytes uploaded)" << std::endl;
        }
    }
}
