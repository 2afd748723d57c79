#pragma once
// The Bluetooth LE link: only the operations the editor's shared state calls. The Bluetooth
// subsystem implements them in its component, which sets Instance when it starts; while none
// runs, Instance is null and requests to it are dropped.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}
}  // namespace engine

class Bluetooth_Manager : public engine::Component {
public:
    static Bluetooth_Manager* Instance;
    // The board family of the device tapped in the scan list: -1 none, 0 DORV, VEKA or ZORVINO
    // (8 MHz), 1 Sarvento (16 MHz). The desktop build picks the board clock from it.
    static int Device_Connected_Type_BT;
    // The robot's program upload over this link, set by the robot's layer while it runs: the
    // link's upload action hands a robot's program to it.
    static std::function<void()> RobotSendProgram;

    void on_destroy() override {
        if (Instance == this) Instance = nullptr;
    }

    // A request as hexadecimal text: the command byte and its data.
    virtual void Send_hex_Via_BT(const std::string& hex) = 0;
    // Asks the board's colour sensor; the reply tints the image (asked: the request came from a block).
    virtual void Get_ColourSensor_RGB(bool asked, engine::ui::Image* image) = 0;
    virtual void CloseConnection() = 0;
    // Sends the port panel's configuration to the board.
    virtual void Send_Configuration() = 0;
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
    // The desktop build is over: uploads the program the board takes (the script, or the image
    // built for it).
    virtual void Upload_Built_Program(const std::filesystem::path& image) { (void)image; }
};
