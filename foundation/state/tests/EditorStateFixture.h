/*
 * Builds an editor scene in memory and replaces the three links with recorders that write their
 * calls to a log. A test calls build() with a board, which sets the flags, registers the scene,
 * loads it and runs one frame; place() then puts blocks on the slots. The recorders share the
 * fixture's one call list, so the order of calls across links is kept as well as their content.
 * The scene pointers are null until build() has run and are filled again whenever the scene is
 * rebuilt.
 */
#pragma once
// A small editor scene for tests of the shared state: the board flags of the chosen board (as the
// link hub publishes them), the port-panel slot set, the registry and Functions, with recording
// stand-ins for the three links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineHarness.h"
#include "foundation/services/Bluetooth_Manager.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/LinkState.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/services/PortOrder.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/services/USBsend.h"
#include "foundation/services/WIFISend.h"
#include "engine/core/SceneObject.h"

using Calls = std::vector<std::string>;

// Entries start with "USB", so the same call on two links can be told apart in the shared log.
class RecordingUSB : public USBsend {
public:
    explicit RecordingUSB(Calls& calls) : calls_(calls) {}
    // Takes the place of the base start-up without calling it; registering as Instance is what
    // routes calls made through USBsend::Instance to this recorder.
    void on_startup() override { Instance = this; }
    // The flag is written out as a word, so a test can tell "USB Stop_Live_Readings true" from the
    // variant that passes false.
    void Stop_Live_Readings(bool clear) override { calls_.push_back(std::string("USB Stop_Live_Readings ") + (clear ? "true" : "false")); }
    void Start_Live_Readings() override { calls_.push_back("USB Start_Live_Readings"); }
    void Receive_Auto_Configuration() override { calls_.push_back("USB Receive_Auto_Configuration"); }
    // The port is logged by object name, which for the slots built below is "port" followed by its
    // label.
    void Calibrate_IR_Sensors(engine::SceneObject& port) override { calls_.push_back("USB Calibrate_IR_Sensors " + port.name()); }
    void Calibrate_Magnetometer_Sensors() override { calls_.push_back("USB Calibrate_Magnetometer_Sensors"); }
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override { calls_.push_back("USB Set_Global_Port_Calibrated " + port.name()); }
    void Stop_Sending() override { calls_.push_back("USB Stop_Sending"); }
    void Stop_Connecting() override { calls_.push_back("USB Stop_Connecting"); }
    void Receive_Program() override { calls_.push_back("USB Receive_Program"); }
    void Send_is_Anything_Uploading() override { calls_.push_back("USB Send_is_Anything_Uploading"); }
    void Play_Sarvento_Program() override { calls_.push_back("USB Play_Sarvento_Program"); }
    void Stop_Sarvento_Program() override { calls_.push_back("USB Stop_Sarvento_Program"); }
    // Reports a connection at all times, so code that asks the USB link first sees it as connected
    // in these tests.
    bool Get_IsConnected() const override { return true; }

private:
    // Refers to the fixture's list rather than a copy, so entries show up there the moment a call
    // is made.
    Calls& calls_;
};

class RecordingWIFI : public WIFISend {
public:
    explicit RecordingWIFI(Calls& calls) : calls_(calls) {}
    void on_startup() override { Instance = this; }
    void Stop_Live_Readings(bool clear) override { calls_.push_back(std::string("WIFI Stop_Live_Readings ") + (clear ? "true" : "false")); }
    void Start_Live_Readings() override { calls_.push_back("WIFI Start_Live_Readings"); }
    void Receive_Auto_Configuration() override { calls_.push_back("WIFI Receive_Auto_Configuration"); }
    void Calibrate_IR_Sensors(engine::SceneObject& port) override { calls_.push_back("WIFI Calibrate_IR_Sensors " + port.name()); }
    void Calibrate_Magnetometer_Sensors() override { calls_.push_back("WIFI Calibrate_Magnetometer_Sensors"); }
    void Stop_Sending() override { calls_.push_back("WIFI Stop_Sending"); }
    void Stop_Connecting() override { calls_.push_back("WIFI Stop_Connecting"); }
    void Receive_Program() override { calls_.push_back("WIFI Receive_Program"); }
    void Close_Connection() override { calls_.push_back("WIFI Close_Connection"); }
    // Logs the request instead of setting anything up, so no socket is opened from this override.
    void setupSocket() override { calls_.push_back("WIFI setupSocket"); }
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override { calls_.push_back("WIFI Set_Global_Port_Calibrated " + port.name()); }
    void Send_is_Anything_Uploading() override { calls_.push_back("WIFI Send_is_Anything_Uploading"); }
    void Play_Sarvento_Program() override { calls_.push_back("WIFI Play_Sarvento_Program"); }
    void Stop_Sarvento_Program() override { calls_.push_back("WIFI Stop_Sarvento_Program"); }

private:
    Calls& calls_;
};

// Stands in for the Bluetooth link, whose interface differs from the other two: stopping the
// readings is split into two methods instead of taking a flag, so the log holds two different
// names.
class RecordingBT : public Bluetooth_Manager {
public:
    explicit RecordingBT(Calls& calls) : calls_(calls) {}
    void on_startup() override { Instance = this; }
    // The payload is part of the entry, so a test can compare the exact hex text that would have
    // been sent.
    void Send_hex_Via_BT(const std::string& hex) override { calls_.push_back("BT Send_hex_Via_BT " + hex); }
    // Both arguments are ignored: the image is left untouched and the entry doesn't show which
    // values were passed.
    void Get_ColourSensor_RGB(bool, engine::ui::Image*) override { calls_.push_back("BT Get_ColourSensor_RGB"); }
    void CloseConnection() override { calls_.push_back("BT CloseConnection"); }
    void Send_Configuration() override { calls_.push_back("BT Send_Configuration"); }
    void Stop_Live_Readings() override { calls_.push_back("BT Stop_Live_Readings"); }
    void Stop_Live_Readings_No_Clear() override { calls_.push_back("BT Stop_Live_Readings_No_Clear"); }
    void Start_Live_Readings() override { calls_.push_back("BT Start_Live_Readings"); }
    void Receive_Auto_Configuration() override { calls_.push_back("BT Receive_Auto_Configuration"); }
    void Calibrate_IR_Sensors(engine::SceneObject& port) override { calls_.push_back("BT Calibrate_IR_Sensors " + port.name()); }
    void Calibrate_Magnetometer_Sensors() override { calls_.push_back("BT Calibrate_Magnetometer_Sensors"); }
    void Set_Global_Port_Calibrated(engine::SceneObject& port) override { calls_.push_back("BT Set_Global_Port_Calibrated " + port.name()); }
    void Stop_Sending() override { calls_.push_back("BT Stop_Sending"); }
    void Receive_Program() override { calls_.push_back("BT Receive_Program"); }
    void Play_Sarvento_Program() override { calls_.push_back("BT Play_Sarvento_Program"); }
    void Stop_Sarvento_Program() override { calls_.push_back("BT Stop_Sarvento_Program"); }

private:
    Calls& calls_;
};

// None stands for no chosen board: build() then leaves the four flags false.
enum class Board { Dorv, Veka, Sarvento, Quillan, None };

class EditorStateFixture : public ::testing::Test {
protected:
    // Builds the scene for a board; its flags are set as the main menu would leave them.
    void build(Board board) {
        // The four flags are assigned on each call, so a second build() in the same test leaves
        // nothing of the previous board behind.
        flags._isDorv = board == Board::Dorv;
        flags._isVeka = board == Board::Veka;
        flags._isSarvento = board == Board::Sarvento;
        flags._isQuillan = board == Board::Quillan;
        // Published before the scene is loaded, so components that look at the board while
        // starting find the right flags.
        BoardFlags::Current = &flags;
        // The builder is kept by the harness and runs again when scene 0 is reloaded, as after
        // Switch_Mode. It captures the fixture, so a reload also moves the pointers below to the
        // new objects.
        harness.register_scene(0, "Editor", [this] {

            auto& panel_object = engine::SceneObject::create("Panel_Animation");
            panels = &panel_object.add_component<Panel_Animation>();
            auto& slot_set = engine::SceneObject::create("Slots", &panel_object);
            // Children are created in panel order, so a child index is the port's position in
            // port_order::panel. That is what place() takes, not a port label.
            for (std::string_view port : port_order::panel)
                engine::SceneObject::create("port" + std::string(port), &slot_set);
            // The general slot set and the four board-specific ones are the same object. Whichever
            // the code under test picks, it sees the placed blocks, and differences between boards
            // come from the flags alone.
            panels->slots = panels->slots_Dorv = panels->slots_Veka = panels->slots_Sarvento = panels->slots_Quillan = &slot_set;
            slots = &slot_set;

            auto& registry = engine::SceneObject::create("Inventory");
            inventory = &registry.add_component<Inventory>();
            inventory->Sending_Panel = &engine::SceneObject::create("Sending_Panel", &registry);

            auto& links = engine::SceneObject::create("Links");
            links.add_component<RecordingUSB>(calls);
            links.add_component<RecordingWIFI>(calls);
            links.add_component<RecordingBT>(calls);

            auto& canvas = engine::SceneObject::create("Drop_Panel");
            // The inner call creates the viewport first, giving the path
            // Drop_Panel/Viewport/Drop_Content that the start-up test expects Functions to find.
            engine::SceneObject::create("Drop_Content", &engine::SceneObject::create("Viewport", &canvas));

            // Created last, when the panel, registry, links and canvas already exist in the scene.
            functions = &engine::SceneObject::create("Functions").add_component<Functions>();
        });
        harness.load(0);
        // Tests look at the scene after this frame, for instance at the canvas reference that
        // Functions has looked up by then.
        harness.frames(1);
    }

    // Puts a port-panel block of that kind on slot child index.
    void place(std::size_t index, SimulatorBlock_ID kind) {
        // Needs build() first, since slots is null before it. The block becomes a child of the
        // slot; one placed there earlier is not removed.
        auto& block = engine::SceneObject::create("block", &slots->child(index));
        block.add_component<SimulatorBlock_DragHandler>().blockID = kind;
    }

    // Resets state that outlives a test. Current points at this fixture's flags member, so it
    // would dangle once the fixture is gone.
    void TearDown() override {
        LinkState::ESP32ControllerConnected = false;
        BoardFlags::Current = nullptr;
    }

    testing_support::EngineHarness harness;
    // One log for the three links, in the order the calls were made.
    Calls calls;
    BoardFlags flags;
    // Plain pointers into the loaded scene, which owns the objects. A copy taken before a reload
    // still names the old object.
    Panel_Animation* panels = nullptr;
    Inventory* inventory = nullptr;
    Functions* functions = nullptr;
    engine::SceneObject* slots = nullptr;
};
