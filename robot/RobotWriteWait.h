#pragma once
// The wait for the robot's "O" after a program or write-data packet, shared by the links that
// carry them: 3 s, one write outstanding at a time; an acknowledgement ends it, a time-out is
// logged and raised as a failed send; either way the live readings stopped for the write restart
// 0.5 s later. Its routines run on the link that owns it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"

class RobotWriteWait {
public:
    explicit RobotWriteWait(engine::Component& link) : link_(link) {}

    // A wait of an earlier write still under way ends here.
    void start();
    // The robot acknowledged a write (OnDataOrProgramSentSuccessfully).
    void acknowledged();
    // The write cannot be acknowledged any more (the link is gone): no failure is raised.
    void cancel();
    bool waiting() const { return wait_ != 0; }
    void restart_readings_later();
    // The program packet of the generated script, the send recorded as a program's; when the
    // script makes none, the send fails at once instead of after a wait.
    std::optional<std::vector<std::uint8_t>> program_packet();

private:
    engine::Routine wait();
    static engine::Routine restart_readings();

    engine::Component& link_;
    engine::RoutineHandle wait_ = 0;
};
