/*
 * Turns a key position on the keypad into a motor, LED or buzzer command for the simulated robot.
 * A press and a release take the same path and differ only in the state, 1 or 0. The position
 * becomes a key name by the board's layout, the name yields a port, and the component on that
 * port's slot may then override what the key itself would do.
 */
#include "MembraneController.h"

#include <algorithm>
#include <cctype>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_Rules.h"
#include "engine/core/SceneObject.h"

SimulatedRobot* SimulatedRobot::Instance = nullptr;
MembraneController* MembraneController::Instance = nullptr;

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

bool holds(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

}  // namespace

void MembraneController::on_startup() {
    // One keypad drives the robot: a second copy removes itself.
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

// Only the registered copy clears the pointer, so a duplicate removed at startup leaves the first
// one in place.
void MembraneController::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

std::string MembraneController::key_name(int position, const BoardFlags& board) {
    static const char* const dorv[] = {"MOTORA_R", "MOTORB_R", "MOTORA_L", "MOTORB_L", "PROGRAM", "PLAY"};
    static const char* const veka[] = {"MOTORA_R", "MOTORB_R", "MOTORC_R", "MOTORA_L", "MOTORB_L", "MOTORC_L",
                                       "LED_1",    "LED_2",    "PROGRAM",  "PLAY",     "IDLE",     "BUZZER"};
    if (position < 0) return "";
    const auto at = static_cast<std::size_t>(position);
    if (board._isDorv) return at < std::size(dorv) ? dorv[at] : "";
    if (board._isVeka) return at < std::size(veka) ? veka[at] : "";
    return "";
}

// The port is cut out of the name by position: "MOTORA_R" gives "A", "LED_1" gives "1", while
// "LED_2" gives "3". PROGRAM, PLAY, IDLE and BUZZER have no port.
std::string MembraneController::Get_MembranePort(const std::string& key) {
    if (holds(key, "MOTOR") && key.size() > 5) return key.substr(5, 1);
    if (holds(key, "LED") && key.size() > 4) return key[4] == '2' ? "3" : key.substr(4, 1);
    return "";
}

MembraneController::ActionType MembraneController::Get_ActionType(const std::string& key, const std::string& port) {
    if (port.empty()) {
        if (holds(key, "BUZZER")) return ActionType::BUZZER;
        if (holds(key, "IDLE")) return ActionType::IDLE;
        return ActionType::None;
    }
    const Panel_Animation* panels = Panel_Animation::Instance;
    const engine::SceneObject* slots = panels ? panels->slots.get() : nullptr;
    const engine::SceneObject* slot = slots ? port_panel::slot_named(*slots, port) : nullptr;
    // The first child counts only when the slot really holds a block; otherwise the key's own name
    // decides.
    const engine::SceneObject* component = slot && slot->child_count() > 0 && port_panel::block_in(*slot) ? &slot->child(0) : nullptr;
    const std::string decides = component ? upper(component->name()) : key;
    if (holds(decides, "MOTOR")) return ActionType::MOTOR;
    if (holds(decides, "LED")) return ActionType::LED;
    return ActionType::None;
}

void MembraneController::Begin_Action(int position) { ExecuteAction(position, 1); }

void MembraneController::End_Action(int position) { ExecuteAction(position, 0); }

// Presses and releases alike are dropped unless a robot and a board are set and playback is
// stopped.
void MembraneController::ExecuteAction(int position, int state) {
    SimulatedRobot* robot = SimulatedRobot::Instance;
    const BoardFlags* board = BoardFlags::Current;
    if (!robot || !board || !robot->stopped()) return;
    const std::string key = key_name(position, *board);
    if (key.empty()) return;
    const std::string port = Get_MembranePort(key);
    // The port read as a hexadecimal digit: A to C are 10 to 12.
    const int port_number = port.empty() ? 0 : std::stoi(port, nullptr, 16);
    switch (Get_ActionType(key, port)) {
        // Only a key with "_R" runs forward. With a motor on port 3, LED_2 becomes a motor key and
        // sends SetMotor(3, -100), then 0 on release.
        case ActionType::MOTOR: robot->SetMotor(port_number, state ? (holds(upper(key), "_R") ? 100 : -100) : 0); break;
        case ActionType::LED: robot->SetLed(port_number, state == 1); break;
        case ActionType::BUZZER: robot->SetBuzzer(state ? 350 : 0); break;
        // IDLE is recognised, yet the robot gets no command for it.
        case ActionType::IDLE:
        case ActionType::None: break;
    }
}
