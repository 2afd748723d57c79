// Writes the seed corpus of the robot-reply fuzz target into the folder given as its argument:
// one of each reply the robot sends, whole and in reads of a few bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "FakeRobot.h"
#include "SeedFiles.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    using testing_support::FakeRobot;
    std::vector<std::uint8_t> live(61, 3);
    live[60] = 3;
    live.insert(live.end(), {0x3A, 0x16, 60, 0x5A, 0x00, 0x2C, 0x01, 0xDA, 0x10, 1, 2, 3, 4});
    const std::string program = "FORWARD,1,2\nENDPROGRAM\n";
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> streams = {
        {"who_am_i", FakeRobot::reply('?', std::vector<std::uint8_t>(24, 9), 2, 9)},
        {"live_data", FakeRobot::reply('R', live, 2, 9)},
        {"manual_program", FakeRobot::reply('M', std::vector<std::uint8_t>(program.begin(), program.end()), 2, 9)},
        {"short_replies", {'O', 'K', '\r', '\n', 'M', 'S', '1', '4', '1', '8', '\r', '\n'}},
    };
    return seed_files::write(argv[1], streams) ? 0 : 1;
}
