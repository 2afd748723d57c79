#pragma once
// The Wi-Fi link of the controller board, as the editor's shared state and the shell see it.
// The controller-link subsystem implements it in its transport component, which sets Instance
// when it starts; while none runs, Instance is null and requests to it are dropped.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class WIFISend : public engine::Component {
public:
    static WIFISend* Instance;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // Starts a connection attempt to the controller's access point (the Wi-Fi connect control).
    virtual void setupSocket() = 0;
    // clear: also clear the readings shown.
    virtual void Stop_Live_Readings(bool clear) = 0;
    virtual void Start_Live_Readings() = 0;
    virtual void Receive_Auto_Configuration() = 0;
    virtual void Calibrate_IR_Sensors(engine::SceneObject& port) = 0;
    virtual void Calibrate_Magnetometer_Sensors() = 0;
    virtual void Set_Global_Port_Calibrated(engine::SceneObject& port) = 0;
    virtual void Stop_Sending() = 0;
    virtual void Stop_Connecting() = 0;
    virtual void Receive_Program() = 0;
    // Asks the board whether a program may be uploaded; its answer starts the upload.
    virtual void Send_is_Anything_Uploading() = 0;
    virtual void Close_Connection() = 0;
    // Starts or stops the program stored on the Sarvento board.
    virtual void Play_Sarvento_Program() = 0;
    virtual void Stop_Sarvento_Program() = 0;
};
