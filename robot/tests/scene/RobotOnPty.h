#pragma once
// The robot scene as main builds it with the fake robot on a pty as its only serial port; the
// robot answers once per frame, before the link reads.
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "PtyPair.h"
#include "robot/Dataset.h"
#include "foundation/state/Functions.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "editor/SlotType.h"
#include "robot/SerialPortManager.h"

namespace robot_scene_test {

class RobotOnPty {
public:
    RobotOnPty() {
        editor = std::make_unique<testing_support::EditorGestures>(harness, testing_support::EditorBoard::Quillan);
        const std::string port = line.slave_path();
        SerialPortManager::instance->list_ports = [port] { return std::vector<std::string>{port}; };
        engine::SceneObject::create("Peer").add_component<Peer>().robot = &robot;
    }
    ~RobotOnPty() {
        editor.reset();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        Dataset::LIVE_READINGS_TIMER = Dataset::SLOW_LIVE_READINGS_TIMER;
        Dataset::VYN_PROGRAM_IS_RUNNING(false);
    }
    // Connects over USB and lets the first replies come in.
    bool connect() {
        Functions::Instance->USBConnect();
        if (!harness.step_until([] { return Dataset::connectionStatus == Connection_Status::USB_CONNECTED; }, 10)) return false;
        harness.step(1);
        return true;
    }

    testing_support::EngineHarness harness;
    testing_support::PtyPair line;
    testing_support::FakeRobot robot{line};
    std::unique_ptr<testing_support::EditorGestures> editor;

private:
    class Peer : public engine::Component {
    public:
        testing_support::FakeRobot* robot = nullptr;
        void on_frame() override { robot->poll(); }
    };
};

}  // namespace robot_scene_test
