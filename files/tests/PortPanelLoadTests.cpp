// A loaded program fills the editor's port panel with the same blocks, and hands on the same
// configuration, as a child who drags those components onto the ports by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "foundation/services/LinkState.h"
#include "foundation/services/File_Browser_Functions.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "sim/SimulatorManager.h"
#include "sim/Simulator_Buttons.h"

namespace {

using engine::SceneObject;

// Everything the panel decides: what each slot holds, the configuration text and codes, the
// counts the generators read and where the single ultrasonic sensor is.
struct PanelState {
    // One "slot=block" entry per panel slot in the panel's own order, with "-" for an empty one,
    // so a block on the wrong port shows up as a difference.
    std::vector<std::string> slots;
    std::string configuration, codes;
    int servos = 0;
    bool ultrasonic = false;
    // Counts the blocks in the sensor's palette home: 1 while it waits there, 0 once it stands on
    // a port.
    std::size_t ultrasonic_waiting = 0;
    // The defaulted comparison takes in every member, so a field added here is compared as well.
    // PrintTo has to be extended by hand to show it.
    bool operator==(const PanelState&) const = default;
};

void PrintTo(const PanelState& s, std::ostream* out) {
    for (const auto& slot : s.slots) *out << slot << " ";
    *out << "| " << s.configuration << " | " << s.codes << " | servos " << s.servos << " ultrasonic " << s.ultrasonic
         << " waiting " << s.ultrasonic_waiting;
}

// Reads the live singletons, so it describes the panel at the moment of the call. Take a snapshot
// only after the harness has stepped far enough for a load or drag to finish.
PanelState panel_state() {
    PanelState state;
    for (SceneObject* slot : Panel_Animation::Instance->slots->children()) {
        const SimulatorBlock_DragHandler* block = port_panel::block_in(*slot);
        state.slots.push_back(slot->name() + "=" + (block ? block->object().name() : "-"));
    }
    state.configuration = LinkState::ConfigurationString;
    state.codes = Manager::Instance->Configuration_Codes(Simulator_Buttons::Instance->Slots_Components);
    state.servos = Functions::Instance->Servo_Counter;
    state.ultrasonic = Functions::Instance->Ultrasonic_used;
    state.ultrasonic_waiting = SimulatorManager::instance->ReturnInitialParent("Ultrasonic-Block@Simulator")->child_count();
    return state;
}

// The pointer works in screen coordinates, so drags go from centre to centre of the drawn
// rectangles.
engine::Vec2 centre(const SceneObject& object) { return engine::ui::rect_of(object).screen_rect().center(); }

// Four components on ports 1, B, C and 3. The ultrasonic sensor sits inside a condition, not in
// the chain of statements, so the load must fill the panel from nested operands too. The drags in
// the test repeat these ports in the same order.
constexpr const char* kProgram =
    "Start-Block;\n"
    "Led-Block#1;Start-Block;TYPE_10;1;ON;0;1;0\n"
    "Motor-Block#2;Led-Block#1;TYPE_10;B;ON;CLOCKWISE;100;0;1;0\n"
    "Servo180-Block#3;Motor-Block#2;TYPE_10;C;90;0;1;0\n"
    "WaitUntil-Block#4;Servo180-Block#3;TYPE_10;\n"
    "ArithmeticCheck-Block#5;WaitUntil-Block#4;TYPE_20;<;1;20\n"
    "Ultrasonic-Block#6;ArithmeticCheck-Block#5;TYPE_20;3\n"
    "END\n!--!\n";

TEST(PortPanelFromALoad, IsThePanelAndConfigurationOfTheSameDragsByHand) {
    testing_support::EngineHarness harness;
    testing_support::EditorGestures editor(harness, testing_support::EditorBoard::Veka);
    // ASSERT leaves only this lambda when it fails, not the test. The two seconds afterwards let
    // the load finish.
    const auto open = [&](const char* name, const char* text) {
        const auto path = harness.root_folder() / name;
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_TRUE(File_Browser_Functions::Instance->Open_File(path.string())) << name;
        harness.step(2);
    };
    open("ports.qvtr", kProgram);
    // Kept as the standard that the drags by hand are measured against. The two checks below it
    // make sure the program did place a servo and the sensor, so that two empty panels cannot pass
    // as equal.
    const PanelState by_load = panel_state();
    ASSERT_EQ(by_load.servos, 1);
    ASSERT_TRUE(by_load.ultrasonic);

    // A program without components empties the panel, and the configuration says so.
    open("empty.qvtr", "Start-Block;\nEND\n!--!\n");
    const PanelState empty = panel_state();
    EXPECT_EQ(empty.servos, 0);
    EXPECT_FALSE(empty.ultrasonic);
    EXPECT_EQ(empty.ultrasonic_waiting, 1u) << "the ultrasonic sensor went back home";

    // Takes the first block in the palette home, which is why the sensor must be back home before
    // this runs.
    const auto drag = [&](const char* home_name, const char* port) {
        SceneObject* home = SimulatorManager::instance->ReturnInitialParent(home_name);
        ASSERT_TRUE(home && home->child_count() > 0) << home_name;
        editor.pointer().drag(centre(home->child(0)), centre(*port_panel::slot_named(*Panel_Animation::Instance->slots, port)));
        harness.step(0.1);
    };
    drag("Led-Block@Simulator", "1");
    drag("Motor-Block@Simulator", "B");
    drag("Servo180-Block@Simulator", "C");
    drag("Ultrasonic-Block@Simulator", "3");
    EXPECT_EQ(panel_state(), by_load);
}

}  // namespace
