#pragma once
// Logs, when it starts, the serial port a developer would connect to: the first listed port, or
// when none is listed the first /dev entry that begins with "/dev/tty".
#include <string>

#include "engine/core/Component.h"

class GetPorts : public engine::Component {
public:
    void on_startup() override;
    static std::string GetPortName();
};
