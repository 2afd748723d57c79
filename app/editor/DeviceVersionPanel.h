#pragma once
// What the about panel and the problem report share: three labels with the program's version (the
// stored "SoftwareVersion", "N/A" before the update check wrote it) and the connected board's
// firmware and screen versions without their "V" and "Vs" marks ("N/A" with no link).
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

struct DeviceVersions {
    std::string software;
    std::string firmware;
    std::string screen;
};

class DeviceVersionPanel : public engine::Component {
public:
    void on_startup() override;

    engine::ui::Text* softVerTxt = nullptr;
    engine::ui::Text* FirmVerTxt = nullptr;
    engine::ui::Text* ScreenVerTxt = nullptr;

protected:
    // Reads the versions again and shows them.
    DeviceVersions show_device_versions();
};
