#pragma once
// The Bluetooth LE link: only the operations the editor's shared state calls. The Bluetooth
// subsystem implements them in its component, which sets Instance when it starts; while none
// runs, Instance is null and requests to it are dropped.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class Bluetooth_Manager : public engine::Component {
public:
    static Bluetooth_Manager* Instance;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    virtual void CloseConnection() = 0;
    virtual void Stop_Live_Readings() = 0;
    virtual void Stop_Live_Readings_No_Clear() = 0;
    virtual void Start_Live_Readings() = 0;
    virtual void Receive_Auto_Configuration() = 0;
    virtual void Calibrate_IR_Sensors(engine::SceneObject& port) = 0;
    virtual void Calibrate_Magnetometer_Sensors() = 0;
    virtual void Set_Global_Port_Calibrated(engine::SceneObject& port) = 0;
    virtual void Stop_Sending() = 0;
    virtual void Receive_Program() = 0;
    // Starts or stops the program stored on the Sarvento board.
    virtual void Play_Sarvento_Program() = 0;
    virtual void Stop_Sarvento_Program() = 0;
};
