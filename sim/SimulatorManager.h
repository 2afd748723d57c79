#pragma once
// Turns the port panel into the program's port configuration after every drag: what each slot
// holds, the palette homes refilled from the pool or the templates, the servo and unique-sensor
// counts, the configuration text and the frame sent to a connected controller, and a fresh
// program.
#include <array>
#include <string>
#include <vector>

#include "foundation/services/RobotConnectorModule.h"
#include "engine/core/EventSubscription.h"
#include "foundation/services/PortPanelBlocks.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
enum class BeginDragState : int;
class Inventory_Simulator;
class SimulatorBlock_DragHandler;

class SimulatorManager : public engine::Component, public PortPanelBlocks {
public:
    static SimulatorManager* instance;

    engine::Ref<Inventory_Simulator> templates;
    // The palette homes, one per component kind, each named after its kind's template.
    std::vector<engine::Ref<engine::SceneObject>> SimulatorBlockParents;
    std::array<SimulatorBlock_ID, 7> SlotsComponents{};
    // The robot's modules as the panel holds them, one entry per slot: what the robot's write
    // data says is plugged in.
    std::array<RJs_periph_data, 7> per_RJs{};
    engine::Ref<engine::SceneObject> SlotsParent;

    void on_startup() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // After every drag of a panel block; changeConfiguration: a slot's content changed.
    void CheckParents(bool changeConfiguration, BeginDragState beginState);
    // With an ESP32 controller connected and a slot's content changed: the controller's write
    // record gets each slot's component kind on the slot's port, and is sent.
    void CheckSlotsComponentsESP32(bool changeConfiguration);
    // A controller that just connected gets the panel's components.
    void OnESP32ControllerConnected();
    // Gives an empty palette home its next block.
    void CheckPool(engine::SceneObject& home);
    // The palette home of that name (the last match), or nullptr.
    engine::SceneObject* ReturnInitialParent(const std::string& name) const;

    // The program files fill the panel through these.
    SimulatorBlock_DragHandler* new_block(const std::string& template_name) override;
    SimulatorBlock_DragHandler* waiting_block(SimulatorBlock_ID id) override;
    // Simulator_Buttons.Backup_Advanced_Blocks, made (hidden) the first time it is asked for.
    engine::SceneObject& backup_holder() override;
    void slots_changed() override;

private:
    void read_slots();
    void read_robot_modules();
    void recount();
    // An IR sensor's slot shows its threshold slider, set from the slot's threshold.
    void show_threshold_sliders();

    EventSubscriptions subscriptions_;
    engine::Ref<engine::SceneObject> backup_holder_;  // when no Simulator_Buttons holds it
};
