#pragma once
// The Wi-Fi link of the controller board: only the operations the editor's shared state calls.
// The controller-link subsystem implements them in its transport component, which sets Instance
// when it starts; while none runs, Instance is null and requests to it are dropped.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

class WIFISend : public engine::Component {
public:
    static WIFISend* Instance;

    // The port being calibrated.
    engine::Ref<engine::SceneObject> global_port_calibrated;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    virtual void Stop_Live_Readings(bool clear) = 0;
    virtual void Start_Live_Readings() = 0;
    virtual void Receive_Auto_Configuration() = 0;
    virtual void Calibrate_IR_Sensors(engine::SceneObject& port) = 0;
    virtual void Calibrate_Magnetometer_Sensors() = 0;
    virtual void Stop_Sending() = 0;
    virtual void Stop_Connecting() = 0;
    virtual void Receive_Program() = 0;
    virtual void Close_Connection() = 0;
    // Starts or stops the program stored on the Sarvento board.
    virtual void Play_Sarvento_Program() = 0;
    virtual void Stop_Sarvento_Program() = 0;
};
