#pragma once
// The robot scene's send control: the program is generated once more (the same pass writes the
// script the robot receives and the copy the simulator runs), the sending panel shows, the
// live-reading poll stops and 0.5 s later the robot link is asked to send. The robot's "O" fills
// the panel's bar and closes it a second later; a send that is not acknowledged, or a robot unplugged meanwhile, closes it with a
// message. The blocks on the canvas are never touched.
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class RobotProgramSender final : public engine::Component {
public:
    static constexpr double SEND_DELAY = 0.5;
    // The texts, by phrase name (assets/Phrases/robot.json holds their translations).
    static constexpr const char* NO_ANSWER = "The robot did not take the program";
    static constexpr const char* LOST_WHILE_SENDING = "The robot was unplugged while sending";
    static constexpr const char* CANNOT_CARRY = "The program cannot go to the robot";
    static constexpr const char* NEEDS_CABLE_OR_BLUETOOTH = "Programs go to the robot over USB or Bluetooth";

    void on_enable() override;
    void on_disable() override;

    void Send();
    bool Sending() const { return sending_; }

private:
    void finish(const char* message);
    engine::Routine close_panel();

    bool sending_ = false;
    engine::RoutineHandle closing_ = 0;
    EventSubscriptions subscriptions_;
};
