/*
 * Reads a part's port as a table slot and switches its port and threshold labels.
 */
#include "RobotComponent.h"

#include "IRSensorController.h"
#include "engine/world/TextMesh.h"

// "3" gives 3, while "A" and "a" both give 10; an empty or two-character port fails the length
// test.
int RobotComponent::port_slot() const {
    if (Port.size() != 1) return -1;
    const char c = Port[0];
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void RobotComponent::DisplayInfo(bool) {
    if (portTextMesh) {
        portTextMesh->set_active(true);
        if (auto* text = portTextMesh->get_component<engine::world::TextMesh>()) text->text = Port;
    }
    if (auto* ir = get_component<IRSensorController>()) ir->show_threshold(true);
}

void RobotComponent::HideInfo() {
    if (portTextMesh) portTextMesh->set_active(false);
    if (auto* ir = get_component<IRSensorController>()) ir->show_threshold(false);
}

// Drops the choices not yet accepted; the port in use stays.
void RobotComponent::ClearPreferredSettings() {
    PreferredPort.clear();
    if (auto* ir = get_component<IRSensorController>()) ir->PreferredIR_Threshold.clear();
}
