/*
 * Plays each press as timed packets: a button state is written, held for a wait, then replaced,
 * and the last packet is all zeros, so no button stays down.
 */
#include "VirtualButtonPress.h"

#include "robot/Dataset.h"

engine::Routine VirtualButtonPress::Short(Write write, bool play_stop) {
    if (play_stop) {
        co_await press(std::move(write), 0.1);
        co_return;
    }
    // Six digits give a packet to dereference; fewer would give none.
    write(*Dataset::CreatePacket_VirtualButtons("100000"));
    co_await engine::wait_seconds(0.05);
    write(*Dataset::CreatePacket_VirtualButtons("000000"));
}

engine::Routine VirtualButtonPress::Long(Write write) { co_await press(std::move(write), 3.0); }

engine::Routine VirtualButtonPress::press(Write write, double hold) {
    write(*Dataset::CreatePacket_VirtualButtons("100100"));
    co_await engine::wait_seconds(hold);
    write(*Dataset::CreatePacket_VirtualButtons("100000"));
    co_await engine::wait_seconds(0.05);
    write(*Dataset::CreatePacket_VirtualButtons("000000"));
}
