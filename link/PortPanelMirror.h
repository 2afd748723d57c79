#pragma once
// What the hub asks of the port panel as live readings arrive: showing them, parking the user's
// components while a program plays on the controller itself and giving them back afterwards. The
// port panel installs itself; without one the hub only decodes.
#include <array>
#include <optional>
#include <string>

#include "PortReadings.h"
#include "foundation/services/SimulatorBlock_ID.h"

class PortPanelMirror {
public:
    virtual ~PortPanelMirror() = default;

    static inline PortPanelMirror* Current = nullptr;

    // One decoded reply. place_components: the panel shows the controller's own set-up, so each
    // entry's component is also placed on its port.
    virtual void Show_Readings(const PortReadingsReply& reply, bool place_components) = 0;
    // A program started on the controller: the user's components move to their holders and the
    // playing-from-device panel shows.
    virtual void Park_Components() = 0;
    // The program stopped: the controller's components go, the user's come back and the playing
    // panel hides.
    virtual void Restore_Components() = 0;
    // Shows the reading widgets of occupied ports and hides the others.
    virtual void Check_For_Sensor_Readings() = 0;
    // What the slots hold now, in panel order A, B, C, 1, 2, 3, 4: what the links configure.
    virtual std::array<SimulatorBlock_ID, 7> Components() const = 0;
    // Reads the slots again and sends the configuration on the connected link.
    virtual void Set_Slots_Components() = 0;
    // Hides every reading.
    virtual void Clear_Live_Readings() = 0;
    // Sets the IR threshold (3 to 100) of the IR sensor on the port with that label as a move of
    // its slider does: the slot, the slider with its number and band, the program's IR blocks on
    // that port and the board.
    virtual void Set_IR_Threshold(const std::string& label, int threshold) = 0;
    // An IR calibration of that port ended: with the threshold the board measured, which is then
    // set, the port's calibrate control shows success; without one, failure.
    virtual void IR_Calibrated(const std::string& label, std::optional<int> threshold) = 0;
};
