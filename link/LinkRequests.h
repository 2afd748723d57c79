#pragma once
// What the USB and the Wi-Fi link send the same way, differing only in the frame address: the
// one-shot requests of the editor, the calibrations with their 30 s watchdog, the live-readings
// poll, the upload permission with its answer time-out and the hand-over of every good frame to
// the hub. Each link owns one; the delayed calls run on the link's component.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
}

class LinkRequests {
public:
    static constexpr std::uint8_t ADDRESS_WIFI = 1;
    static constexpr std::uint8_t ADDRESS_USB = 2;
    static constexpr double CALIBRATION_TIMEOUT = 30.0;

    struct Hooks {
        // Writes a frame given as hex text without its CRC on the link.
        std::function<void(const std::string& hex)> send;
        // Resets the link's frame reader record before a calibration request.
        std::function<void()> reset_reader;
        // The live-readings decision, run when a calibration is over.
        std::function<void()> check_allow_live_readings;
        std::function<bool()> connected;
        // Asked before each poll request; true when the link found its board lost and is closing.
        // Optional.
        std::function<bool()> board_lost;
    };

    LinkRequests(engine::Component& owner, std::uint8_t address, Hooks hooks);

    std::uint8_t address() const { return address_; }
    // A whole request frame as hex text without its CRC: header with this link's address, frame
    // type 00, the data's length and the data (hex text).
    std::string frame(std::uint8_t command, const std::string& data_hex) const;
    void send(std::uint8_t command, const std::string& data_hex = "FF") const;

    // The state the reply dispatcher reads.
    bool _asked_from_input_block = false;
    engine::Ref<engine::ui::Image> _input_block_img;
    // Run once the asking block's image has its colour: the block stores it.
    std::function<void()> _input_block_stored;
    engine::Ref<engine::SceneObject> _global_port_calibrated;
    std::string port_hex;
    // The end of an upload went out and its answer is awaited.
    bool _waiting_hex_file_response = false;

    void Receive_Auto_Configuration();
    void Get_ColourSensor_RGB(bool flag, engine::ui::Image* image, std::function<void()> stored = {});
    void Get_Hardware_Revision();
    // Asks whether a program may be uploaded; a board that never answers does not leave the
    // sending panel up for ever.
    void Send_is_Anything_Uploading();
    void Upload_Permission_Received();
    // An upload is under way on this link (from the request for permission to its end): no
    // readings and no heartbeat are started meanwhile.
    bool Sending() const;
    void Send_IR_Threshold(const std::string& value, const std::string& port);
    void Play_Sarvento_Program();
    void Stop_Sarvento_Program();

    void Set_Global_Port_Calibrated(engine::SceneObject& port);
    void Calibrate_IR_Sensors(engine::SceneObject& port);
    void Calibrate_Magnetometer_Sensors();
    void Cancel_Make_Btn_Interactable();
    void Make_Btn_Interactable();

    void Stop_Sending();
    // A good frame of the link's reader: to the hub, and the end of an upload answered.
    void Frame_Received(const std::string& payload_hex, std::uint8_t command);

    // The poll: every period, while running stays set and the link is connected, the readings
    // request, except while an IR calibration runs.
    engine::Routine Poll_Live_Readings(double period, const bool& running);

    // Everything pending of a link that closes: its calibration (whose watchdog releases the
    // calibration buttons), its upload and its delayed requests; another link's stay as they are.
    void Close();

private:
    engine::Component& owner_;
    std::uint8_t address_;
    Hooks hooks_;
};
