#pragma once
// What the hub asks of the port panel as live readings arrive: showing them, parking the user's
// components while a program plays on the controller itself and giving them back afterwards. The
// port panel installs itself; without one the hub only decodes.
#include "PortReadings.h"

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
    // Reads the slots again and sends the configuration on the connected link.
    virtual void Set_Slots_Components() = 0;
    // Hides every reading.
    virtual void Clear_Live_Readings() = 0;
};
