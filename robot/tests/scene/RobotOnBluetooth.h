#pragma once
// The robot scene as main builds it, on Bluetooth LE: BlueZ is python3-dbusmock's bluez5 template
// on a private bus (as in the Bluetooth link's own tests), and the robot behind the mock's serial
// service is the fake robot, the same one that answers on the pty and over UDP. Scene time moves
// on the virtual clock; the radio's threads work on real time, so waits for them run frames of no
// length with a deadline, until a condition holds or the traffic counted on both sides has crossed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "robot/Dataset.h"
#include "foundation/state/Functions.h"
#include "bluetooth/BluetoothLeLink.h"
#include "bluetooth/tests/CountingActivity.h"
#include "bluetooth/tests/MockBlueZ.h"
#include "engine/core/SceneObject.h"
#include "robot/LWX_BluetoothManager.h"

namespace robot_scene_test {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;

inline std::string path_of(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

class RobotOnBluetooth : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            mock = std::make_unique<bluetooth_test::MockBlueZ>();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        editor = std::make_unique<EditorGestures>(harness, EditorBoard::Quillan);
        link = BluetoothLeLink::Current();
        ASSERT_NE(link, nullptr);
        auto counted = std::make_unique<bluetooth_test::CountingActivity>(std::move(link->functions));
        radio = counted.get();
        link->functions = std::move(counted);
        layer = engine::SceneObject::find("LWXManager")->get_component<LWX_BluetoothManager>();
        ASSERT_NE(layer, nullptr);
    }
    void TearDown() override {
        editor.reset();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
        Dataset::LIVE_READINGS_TIMER = Dataset::SLOW_LIVE_READINGS_TIMER;
        Dataset::VYN_PROGRAM_IS_RUNNING(false);
    }

    // What the program wrote goes to the robot; its answers come back as notifications of 20 bytes.
    void air() {
        for (const std::vector<std::uint8_t>& write : mock->take_writes()) {
            writes.push_back(write);
            const std::vector<std::uint8_t> reply = robot.answer(write);
            for (std::size_t at = 0; at < reply.size(); at += 20) {
                mock->notify(std::span(reply).subspan(at, std::min<std::size_t>(20, reply.size() - at)));
                ++notified;
            }
        }
    }
    bool settle(const std::function<bool()>& condition) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            air();
            harness.frame(0);
            std::this_thread::yield();
        }
        return true;
    }
    // Frames of 1/60 s, each after the radio's traffic so far has crossed.
    void step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 1.0 / 60) {
            if (!cross()) return;
            harness.frame(1.0 / 60);
        }
    }
    // Until every write the program asked for has reached the robot and every notification the
    // robot sent has been handed to the program, answers to answers included. Once the link is
    // down nothing more crosses.
    bool cross() {
        if (settle([this] { return !link->pairedIsDone || (writes.size() >= radio->writes && radio->notifications >= notified); }))
            return true;
        ADD_FAILURE() << "the radio's traffic did not cross: " << radio->writes << " writes asked for, " << writes.size()
                      << " reached the robot; " << notified << " notifications sent, " << radio->notifications << " handed in";
        return false;
    }
    bool connect() {
        mock->add_adapter();
        mock->add_serial_service(mock->add_device("AA:00:00:00:00:07", "QUILLAN", -40));
        link->CallScan();
        if (!settle([this] { return link->functions->Return_Results_Count() > 0; })) {
            ADD_FAILURE() << "no scan result";
            return false;
        }
        step(0.2);
        engine::SceneObject& row = link->results_content->child(0);
        if (!row.active_self()) ADD_FAILURE() << "no row";
        editor->pointer().click(path_of(row));
        return settle([] { return Dataset::connectionStatus == Connection_Status::BT_CONNECTED; });
    }
    std::size_t packets(char letter) const {
        std::size_t n = 0;
        for (const auto& p : robot.packets()) n += p.letter == letter;
        return n;
    }

    testing_support::EngineHarness harness;
    std::unique_ptr<bluetooth_test::MockBlueZ> mock;
    std::unique_ptr<EditorGestures> editor;
    BluetoothLeLink* link = nullptr;
    LWX_BluetoothManager* layer = nullptr;
    bluetooth_test::CountingActivity* radio = nullptr;
    FakeRobot robot;
    // What reached the robot, and how many notifications its answers took.
    std::vector<std::vector<std::uint8_t>> writes;
    std::size_t notified = 0;
};

}  // namespace robot_scene_test
