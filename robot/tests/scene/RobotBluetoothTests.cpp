// The robot scene as main builds it, on Bluetooth LE: BlueZ is python3-dbusmock's bluez5 template
// on a private bus (as in the Bluetooth link's own tests), and the robot behind the mock's serial
// service is the fake robot, the same one that answers on the pty and over UDP. The greeting tune,
// the program in 100-byte writes, the poll, the play/stop press and a setting all reach it.
// Scene time moves on the virtual clock; the radio's threads work on real time, so waits for them
// run frames of no length with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeRobot.h"
#include "app/shared/Dataset.h"
#include "app/shared/EventManager.h"
#include "app/shared/Functions.h"
#include "app/shared/Inventory.h"
#include "bluetooth/BluetoothLeLink.h"
#include "bluetooth/tests/MockBlueZ.h"
#include "editor/SlotType.h"
#include "engine/core/SceneObject.h"
#include "robot/LWX_BluetoothManager.h"
#include "robot/RobotProgramSender.h"

namespace {

using testing_support::EditorBoard;
using testing_support::EditorGestures;
using testing_support::FakeRobot;

std::string path_of(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

class RobotBluetooth : public ::testing::Test {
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
            for (std::size_t at = 0; at < reply.size(); at += 20)
                mock->notify(std::span(reply).subspan(at, std::min<std::size_t>(20, reply.size() - at)));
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
    // Frames of 1/60 s; each frame the radio's traffic so far is given a moment to cross.
    void step(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 1.0 / 60) {
            for (int i = 0; i < 20; ++i) {
                air();
                harness.frame(0);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            harness.frame(1.0 / 60);
        }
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
    FakeRobot robot;
    std::vector<std::vector<std::uint8_t>> writes;
};

TEST_F(RobotBluetooth, TheRobotIsGreetedThenPolledAndTakesAProgramInHundredByteWrites) {
    int connected = 0;
    auto subscription = EventManager::OnDeviceConnected.add([&] { ++connected; });
    ASSERT_TRUE(connect());
    step(6);
    ASSERT_FALSE(writes.empty()) << "nothing was written to the robot";
    EXPECT_EQ(connected, 1) << "the robot counts as connected once greeted";
    EXPECT_EQ(robot.count("?"), 1u);
    // Each write goes out 0.5 s after its step with the notes the fields hold by then.
    std::vector<int> played;
    for (const auto& p : robot.packets())
        if (p.letter == 'W' && p.content.size() > 14)
            if (const int hz = p.content[13] | (p.content[14] << 8); hz != 0 && (played.empty() || played.back() != hz)) played.push_back(hz);
    EXPECT_GE(played.size(), 3u);
    for (int hz : played) EXPECT_TRUE(hz == 880 || hz == 987 || hz == 1108 || hz == 1174) << hz;
    const auto& last_write = robot.packets().back();
    EXPECT_EQ(last_write.content[13] | (last_write.content[14] << 8), 0) << "the tune ends in silence";
    step(2);
    EXPECT_GT(robot.count("R"), 2u) << "the hub's poll goes over Bluetooth";
    EXPECT_EQ(Dataset::who_am_i_data.Firmware_Version_ESP32, 9);

    const engine::SceneObject* block = &editor->start();
    for (int i = 0; i < 4; ++i) block = &editor->drop_new("LWX_MoveForward-Block", EditorGestures::slot_of(*block, SlotType::TYPE_10));
    editor->settle();
    const std::size_t before = writes.size();
    // The robot scene's send control (the link's own Send button belongs to the link).
    engine::SceneObject::find("LWXManager")->get_component<RobotProgramSender>()->Send();
    step(1);
    EXPECT_TRUE(layer->Uploading() || packets('P') == 1);
    step(4);
    ASSERT_EQ(packets('P'), 1u);
    for (const auto& p : robot.packets())
        if (p.letter == 'P') EXPECT_TRUE(p.valid) << "the writes make up the whole packet";
    std::vector<std::size_t> sizes;
    for (std::size_t k = before; k < writes.size(); ++k)
        if (writes[k].size() == LWX_BluetoothManager::CHUNK_SIZE) sizes.push_back(writes[k].size());
    EXPECT_GE(sizes.size(), 1u) << "the program goes out in writes of 100 bytes";
    EXPECT_FALSE(Inventory::Instance->Sending_Panel->active_self()) << "the robot's OK closes the sending panel";

    EventManager::Raise_OnPlayVYNProgramPressed();
    step(0.5);
    EXPECT_TRUE(robot.playing());
}

TEST(RobotBluetoothChunks, APacketIsCutIntoWritesOfAHundredBytes) {
    for (const auto& [size, expected] : std::vector<std::pair<std::size_t, std::vector<std::size_t>>>{
             {100, {100}}, {101, {100, 1}}, {250, {100, 100, 50}}}) {
        std::vector<std::size_t> got;
        for (const auto& chunk : LWX_BluetoothManager::Chunks(std::vector<std::uint8_t>(size, 7))) got.push_back(chunk.size());
        EXPECT_EQ(got, expected) << size;
    }
}

}  // namespace
