#pragma once
// The real editor scene of a board with its Bluetooth link on BlueZ, where BlueZ is the mock on a
// private bus and the board behind the mock's serial service is the fake controller. Controls are
// clicked as a user would. Time moves on the virtual clock; the radio's threads work on real
// time, so waits for them run frames of no length (the clock stands) with a deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "CountingActivity.h"
#include "EditorGestures.h"
#include "EngineHarness.h"
#include "GattBoard.h"
#include "MockBlueZ.h"
#include "UiDriver.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "bluetooth/BT_Connect.h"
#include "bluetooth/BluetoothLeLink.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"
#include "sim/Simulator_Buttons.h"

namespace bluetooth_test {

inline std::string path_of(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

// The two generations of the link: the scene's Bluetooth_Manager, and BT_Connect beside it.
enum class Generation { Current, Older };

inline std::string name_of(Generation generation) { return generation == Generation::Current ? "Current" : "Older"; }

class BluetoothLinkFixture : public ::testing::Test {
protected:
    static constexpr const char* kBoardAddress = "AA:00:00:00:00:01";

    void SetUp() override {
        try {
            mock = std::make_unique<MockBlueZ>();
        } catch (const std::exception& e) {
            FAIL() << e.what();
        }
        board = std::make_unique<GattBoard>(*mock);
        Manager::HARDWARE_VERSION = _hardware_revision::NULL_;
    }
    // The revision outlives scenes, as a board's does.
    void TearDown() override { Manager::HARDWARE_VERSION = _hardware_revision::NULL_; }

    void open(testing_support::EditorBoard edition = testing_support::EditorBoard::Veka,
              Generation generation = Generation::Current) {
        editor = std::make_unique<testing_support::EditorGestures>(harness, edition);
        link = BluetoothLeLink::Current();
        ASSERT_TRUE(link) << "the editor scene has no Bluetooth link";
        if (generation == Generation::Older) {
            older = &BT_Connect::Add_Beside(*link);
            harness.frame(0);
            ASSERT_EQ(BT_Connect::Instance, older) << "the older link did not start";
            link = older;
        }
        auto counted = std::make_unique<CountingActivity>(std::move(link->functions));
        radio = counted.get();
        link->functions = std::move(counted);
    }

    // Frames of no length, the board answering, until the condition holds or the deadline passed.
    bool settle(const std::function<bool()>& condition, std::chrono::seconds deadline = std::chrono::seconds(10)) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > until) return false;
            board->poll();
            harness.frame(0);
            std::this_thread::yield();
        }
        return true;
    }

    // Frames of 1/60 s for that long, each one after the radio delivered what the last one asked.
    void step(double seconds) {
        const double frame = 1.0 / 60.0;
        for (double done = 0; done < seconds - 1e-9; done += frame) {
            deliver();
            harness.frame(frame);
        }
        deliver();
    }

    // Until every write made so far has reached the board and every answer has come back.
    // Once the link is down nothing more crosses.
    void deliver() {
        settle([this] {
            return !link->pairedIsDone || (board->writes.size() >= radio->writes && radio->notifications >= board->sent);
        }, std::chrono::seconds(5));
    }

    void click(const engine::SceneObject& object) { pointer().click(path_of(object)); }
    testing_support::UiDriver& pointer() { return editor->pointer(); }

    engine::SceneObject& row(std::size_t index) const { return link->results_content->child(index); }
    std::string row_name(std::size_t index) const { return row(index).child(0).get_component<engine::ui::Text>()->text(); }
    int bars(std::size_t index) const {
        int shown = 0;
        const engine::SceneObject& signal = row(index).child(2);
        for (std::size_t i = 0; i < signal.child_count(); ++i) shown += signal.child(i).active_self() ? 1 : 0;
        return shown;
    }

    // A board named so with its serial service, found by a scan from the Bluetooth control.
    std::string add_board(const std::string& name = "QVT VEKA", int rssi = -45, const std::string& address = kBoardAddress) {
        const std::string path = mock->add_device(address, name, rssi);
        mock->add_serial_service(path);
        return path;
    }
    // The scene's Bluetooth control, or the scan panel's Scan when it is open, reaches the current
    // link; the older one is asked directly.
    void start_scan() {
        if (older) older->CallScan();
        else if (Inventory::Instance->BT_Scan_Panel->active_self()) click(link->Scan_Btn->object());
        else click(*link->connect_Button);
    }
    void tap(engine::SceneObject& result) {
        if (older) older->ConnectToIt(result);
        else click(result);
    }
    bool scan() {
        start_scan();
        if (!settle([this] { return radio->Return_Results_Count() > 0; })) return false;
        // The rows follow the radio's list every 0.1 s.
        step(0.2);
        return row(0).active_self();
    }
    // Adapter, board, scan, tap on its row, and the link up.
    bool connect() {
        mock->add_adapter();
        device_path = add_board();
        return reconnect();
    }
    bool reconnect() {
        if (!scan()) return false;
        tap(row(0));
        return settle([this] { return link->pairedIsDone; });
    }

    void write_script(const std::string& text) {
        std::ofstream(engine::Paths::persistent_data() / "send.txt", std::ios::binary) << text;
    }

    std::string message() const {
        const engine::ui::PanelAnimator* panel = Panel_Animation::Instance->error_message_Panel.get();
        return panel ? panel->object().child(1).get_component<engine::ui::Text>()->text() : "";
    }

    // A component on the slot of that port label, as a drop leaves it.
    void place(const std::string& label, SimulatorBlock_ID kind) {
        engine::SceneObject* slot = port_panel::slot_named(*Panel_Animation::Instance->slots, label);
        ASSERT_TRUE(slot) << "no slot " << label;
        auto& block = engine::SceneObject::create("Component", slot);
        block.add_component<SimulatorBlock_DragHandler>().blockID = kind;
        block.set_sibling_index(0);
        Simulator_Buttons::Instance->Set_Slots_Components();
    }

    // The bus outlives the scene whose link is on it.
    std::unique_ptr<MockBlueZ> mock;
    std::unique_ptr<GattBoard> board;
    testing_support::EngineHarness harness;
    std::unique_ptr<testing_support::EditorGestures> editor;
    BluetoothLeLink* link = nullptr;
    // Set when the test runs the older link.
    BT_Connect* older = nullptr;
    CountingActivity* radio = nullptr;
    std::string device_path;
};

}  // namespace bluetooth_test
