// The port panel's side of an ESP32 controller: the component kind of each slot goes into the
// controller's write record on the port the slot stands for.
#include "foundation/services/LinkState.h"
#include "foundation/services/ESP32Manager.h"
#include "foundation/state/EventManager.h"
#include "link/Helper.h"
#include "sim/SimulatorManager.h"

void SimulatorManager::CheckSlotsComponentsESP32(bool changeConfiguration) {
    ESP32Manager* controller = ESP32Manager::instance;
    if (!LinkState::ESP32ControllerConnected || !changeConfiguration || !controller) return;
    for (std::size_t slot = 0; slot < SlotsComponents.size(); ++slot) {
        const int port = Helper::GetRJPortESP32(static_cast<int>(slot));
        if (port < 0 || port >= static_cast<int>(esp32_data::PORT_COUNT)) continue;
        controller->ESP32WriteData.RJPorts[static_cast<std::size_t>(port)].deviceTypeOnPortAndCharacteristics =
            Helper::GetRJType(SlotsComponents[slot]);
    }
    EventManager::Raise_OnLiveDataWriteESP32();
}

void SimulatorManager::OnESP32ControllerConnected() {
    // What the panel holds now: a load may have filled it without a drag.
    read_slots();
    CheckSlotsComponentsESP32(true);
}
