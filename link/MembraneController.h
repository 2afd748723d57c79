#pragma once
// The keypad's side in the 3D simulator: while the simulator is open and stopped, a key drives
// the simulated robot directly, the way the board would when its own key is pressed.
#include <string>

#include "engine/core/Component.h"

class BoardFlags;

// The simulated robot as the keypad drives it; the 3D simulator sets Instance while it is open.
class SimulatedRobot {
public:
    static SimulatedRobot* Instance;
    virtual ~SimulatedRobot() = default;
    // Whether the simulation's playback is stopped.
    virtual bool stopped() const = 0;
    // port: 10 to 12 for A to C, 1 to 4 for the numbered ports.
    virtual void SetMotor(int port, int value) = 0;
    virtual void SetLed(int port, bool on) = 0;
    virtual void SetBuzzer(int frequency) = 0;
};

class MembraneController : public engine::Component {
public:
    static MembraneController* Instance;

    enum class ActionType { None, MOTOR, LED, BUZZER, IDLE };

    void on_startup() override;
    void on_destroy() override;

    void Begin_Action(int position);
    void End_Action(int position);

    // The key's name in the board's layout ("MOTORA_R", "LED_2"); "" where it has none.
    static std::string key_name(int position, const BoardFlags& board);
    // A motor key's letter, an LED key's port ("1", "3"); "" for the others.
    static std::string Get_MembranePort(const std::string& key);
    // The component on the port panel's slot of that port decides; an empty slot, the key.
    static ActionType Get_ActionType(const std::string& key, const std::string& port);

private:
    void ExecuteAction(int position, int state);
};
