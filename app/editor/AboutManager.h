#pragma once
// The about panel: the program's version and the connected board's firmware and screen versions,
// read again each time the panel opens.
#include "app/editor/DeviceVersionPanel.h"

class AboutManager : public DeviceVersionPanel {
public:
    void Get_Device_Versions() { show_device_versions(); }
};
