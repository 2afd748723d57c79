// The robot scene on Bluetooth LE with the fake robot behind BlueZ's mock: the greeting tune, the
// program in 100-byte writes, the poll, the play/stop press and a setting all reach it.
#include <gtest/gtest.h>

#include <vector>

#include "RobotOnBluetooth.h"
#include "foundation/state/EventManager.h"
#include "foundation/state/Inventory.h"
#include "editor/SlotType.h"
#include "robot/RobotProgramSender.h"

namespace {

using testing_support::EditorGestures;

using RobotBluetooth = robot_scene_test::RobotOnBluetooth;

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
