// Any text as a script: it loads or is refused, and then runs a number of iterations under
// changing inputs and times, including a jump far ahead, without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Machine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vyn::Machine machine;
    machine.load(std::string_view(reinterpret_cast<const char*>(data), size));
    std::int64_t now = 0;
    for (int i = 0; i < 64; ++i) {
        const double on = (i / 3) % 2;
        for (int slot = 0; slot < vyn::kSlots; ++slot) {
            machine.set_input(vyn::input::kTouch + slot, on);
            machine.set_input(vyn::input::kIr + slot, 1 - on);
        }
        machine.set_input(vyn::input::kUltrasonic, i * 7 % 40);
        machine.set_colour(vyn::input::kColour, i * 13 % 256, i * 29 % 256, i * 61 % 256);
        // Stands in for the simulator's wheels: targets are reached one iteration later.
        machine.set_live_position(0, machine.encoder().set_position[0]);
        machine.set_live_position(1, machine.encoder().set_position[1]);
        now += i == 40 ? 1000000000 : 37;
        machine.set_time(now);
        if (machine.iterate()) break;
    }
    return 0;
}
