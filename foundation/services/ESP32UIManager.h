#pragma once
// The ESP32 controller's send action as the desktop build sees it: with an ESP32 controller
// connected, the build sends the generated script through this instead of compiling a sketch.
// The ESP32 link (robot/) implements it; while none runs, instance is null.
#include "engine/core/Component.h"

class ESP32UIManager : public engine::Component {
public:
    static inline ESP32UIManager* instance = nullptr;

    ESP32UIManager() { instance = this; }
    ~ESP32UIManager() override {
        if (instance == this) instance = nullptr;
    }

    // Sends the program's script to the connected controller, showing the sending panel.
    virtual void SendVYNProgram() = 0;
};
