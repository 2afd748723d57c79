// Writes the seed corpus of the ESP32 frame fuzz target into the folder given as its argument:
// one of each frame the controller sends, with line ends, whole and in reads of a few bytes.
#include <cstdio>
#include <string>
#include <vector>

#include "SeedFiles.h"

namespace {

std::vector<std::uint8_t> frame(const std::string& types, const std::vector<std::uint8_t>& payload) {
    std::vector<std::uint8_t> bytes = {'[', '[', '[', '<', '<', ' ', static_cast<std::uint8_t>(types[0]),
                                       static_cast<std::uint8_t>(types[1])};
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.insert(bytes.end(), {'>', '>', ']', ']', ']', '\r', '\n'});
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    std::vector<std::uint8_t> who = {'V', 'K', 1, 2, 0, 2, 10, 0, 0, 0, 0x24, 0x6F, 0x28, 1, 2, 3};
    const std::string serial_and_name = "ZZ00000042Classroom 3";
    who.insert(who.end(), serial_and_name.begin(), serial_and_name.end());
    who.push_back(0);
    std::vector<std::uint8_t> live(80, 0);
    live[10] = 3;
    live[11] = 1;
    live[12] = 60;
    const std::string program = "M:1\nL:2\n";
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> streams = {
        {"who_am_i", frame("RW", who)},
        {"live_data", frame("RD", live)},
        {"program", frame("RP", std::vector<std::uint8_t>(program.begin(), program.end()))},
    };
    return seed_files::write(argv[1], streams) ? 0 : 1;
}
