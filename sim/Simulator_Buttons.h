#pragma once
// The configuration side of the port panel: the component of each slot in panel order, sent to
// the connected controller, and the reading widget each port shows while live readings run. It
// also tells the link where a port's IR thresholds are kept (the slot's Drop_Slot).
#include <array>

#include "app/shared/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class Simulator_Buttons : public engine::Component {
public:
    static Simulator_Buttons* Instance;

    std::array<SimulatorBlock_ID, 7> Slots_Components{};
    // One reading row per slot index, named "port" + label, each with a Sensor_Readings.
    engine::Ref<engine::SceneObject> slots_readings;
    // Where panel blocks wait while a program plays on the device or the panel is cleared.
    engine::Ref<engine::SceneObject> Saved_Port_Config, Backup_Advanced_Blocks;

    void on_startup() override;
    void on_destroy() override;

    // Reads the slots again and sends the configuration on the connected link.
    void Set_Slots_Components();
    // While the connected link runs live readings: each empty port hides its row, each port with a
    // readable component shows its widget.
    void Check_For_Sensor_Readings();
};
