#pragma once
// The download of the log a controller recorded by itself, as the controller link sees it: the
// reply dispatcher hands over each device-log frame that arrives on the USB link. The port
// panel's subsystem implements it in its download panel, which sets Instance when it starts;
// while none runs, Instance is null and the frames are dropped.
#include <cstdint>
#include <span>

#include "engine/core/Component.h"

class DataLoggerExport : public engine::Component {
public:
    static DataLoggerExport* Instance;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // The data bytes of one device-log frame, in sending order.
    virtual void Receive_Package(std::span<const std::uint8_t> data) = 0;
};
