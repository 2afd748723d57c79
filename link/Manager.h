#pragma once
// The controller-link hub of the editor scene: the board edition and device flags, the hardware
// revision and version texts of the connected controller, the frame writer every USB and Wi-Fi
// sender goes through, the port configuration codes and the link's small utilities.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Helper.h"
#include "PortReadings.h"
#include "RecordedProgram.h"
#include "foundation/state/BoardFlags.h"
#include "foundation/services/SimulatorBlock_ID.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Dropdown;
}
namespace platform {
class SerialPort;
class TcpClient;
}  // namespace platform
class ControllerLink;

// The controller's run state as its last live reply reported it.
enum class DeviceState : int { IDLE = 0, PLAY = 1, RECORD = 2 };

// Hardware revision of the connected controller. NULL is a macro in C++, hence NULL_.
enum class _hardware_revision : int { NULL_ = 0, ORVAN = 1, TUSKOS = 2 };

class Manager : public engine::Component, public BoardFlags {
public:
    static Manager* Instance;
    // Kept across scenes and disconnects: the revision of the last controller that reported one.
    static _hardware_revision HARDWARE_VERSION;

    // Set on the scene object.
    SceneLoaded_Type sceneType = SceneLoaded_Type::PELTA;
    bool Force_Update_Screen = false;
    bool Force_Update_FW = false;

    // -1 none, 0 a board of the 8 MHz family, 1 the Sarvento board.
    int Device_Connected_Type = -1;
    bool isTouchScreen = false;

    // Scene references.
    engine::Ref<engine::ui::Dropdown> Languages_Drd;
    engine::Ref<engine::ui::Dropdown> GamePad_Ports_Combination;
    engine::Ref<engine::SceneObject> GamePad_Button;
    // What is attached to motor ports A, B and C when a recorded program is received.
    engine::Ref<engine::ui::Dropdown> port_a_receive, port_b_receive, port_c_receive;

    // Upload state, one upload at a time: frame address (2 USB, 1 Wi-Fi), the six header bytes,
    // the file cut into chunks of at most PACKET_SIZE bytes, and their number.
    std::uint8_t Connected_To = 0;
    std::vector<std::uint8_t> Header;
    std::vector<std::vector<std::uint8_t>> bytes_packets;
    int array_length = 0;
    // The image the desktop build produced; what revision ORVAN boards and Arduino mode upload.
    std::filesystem::path hex_image_path;

    static constexpr std::size_t PACKET_SIZE = 1024;
    static constexpr double PACKET_PERIOD = 0.5;
    // How long the end of an upload waits for the board's answer, and for a revision it asked for.
    static constexpr double ANSWER_TIMEOUT = 10.0;
    static constexpr double REVISION_TIMEOUT = 3.0;
    static constexpr int REVISION_ATTEMPTS = 3;

    // Live readings: the controller's run state, and whether the next reply rebuilds the port
    // panel with the controller's own components (a program of its own is playing).
    DeviceState currentDeviceState = DeviceState::IDLE;
    bool configSimulatorBlocks = false;
    static constexpr double PLAY_MIRROR_DELAY = 0.5;
    static constexpr double SENSOR_READINGS_DELAY = 0.2;
    static constexpr double SEND_CONFIGURATION_DELAY = 1.0;

    std::string fw_path;
    std::string fw_version_string = "N/A";
    std::string screen_version_string = "N/A";

    // A second hub destroys itself; the first copies the main menu's edition flags into its board
    // flags and publishes them (BoardFlags::Current).
    void on_startup() override;
    void on_first_frame() override;
    void on_destroy() override;

    // Frame sending. hex is a whole frame without its CRC; the CRC is appended low byte first and
    // the frame goes to the serial port when it is open, else to the socket when it is connected.
    // Safe to call from a connect thread: each transport serialises its writes.
    void Send_hex(const std::string& hex, platform::SerialPort* s_port, platform::TcpClient* mySocket);
    // False when nothing could be written; a failed write also closes the link it was meant for.
    bool Write_To_Stream(std::span<const std::uint8_t> bytes, platform::SerialPort* s_port,
                         platform::TcpClient* mySocket);
    // The bytes of a frame given as hex text without its CRC, the CRC appended low byte first.
    static std::vector<std::uint8_t> Frame_Bytes(const std::string& hex);

    // Every good frame of the USB and Wi-Fi readers: payload hex LAST byte first, command byte.
    // A reply is acted on for the link it came from (from); without one, for the active link.
    void Check_Received_Command(const std::string& hex, std::uint8_t received_command);
    void Check_Received_Command(const std::string& hex, std::uint8_t received_command, ControllerLink* from);
    // The board's report of what is plugged into each port (reply 0x3D, in wire order): the port
    // panel is emptied and gets those components.
    void Place_Auto_Configuration(const std::vector<std::uint8_t>& bytes);
    // A configuration with a motion sensor or compass gives the board back the compass
    // calibration stored from its 0x55 reply, SET_COMPASS_OFFSETS_DELAY later.
    void Send_Compass_Offsets_For(const std::array<SimulatorBlock_ID, 7>& Slots_Components);
    engine::Routine Set_Compass_Offsets();
    static constexpr double SET_COMPASS_OFFSETS_DELAY = 1.0;
    static constexpr std::array<const char*, 6> COMPASS_KEYS = {"Compass_OffsetX", "Compass_OffsetY", "Compass_OffsetZ",
                                                                "Compass_ScaleX",  "Compass_ScaleY",  "Compass_ScaleZ"};

    // Live readings. Decodes one reply given as hex text in wire order; live: a port-readings reply
    // with its trailer (the run state follows it and the port panel shows it), otherwise a row of
    // a device log, only decoded.
    PortReadingsReply Decode_PortReading(const std::string& hex, bool live);
    PortReadingsReply Decode_PortReading(std::span<const std::uint8_t> payload, bool live);
    // The run state of a live reply's trailer.
    void Read_DeviceStateByte(std::uint8_t state);
    // A program on the controller stopped, or the link went: the user's port panel comes back.
    void RecoverFromPlayMode();
    // Sends the port panel's configuration on the connected link.
    void send_conf();
    void Call_Check_For_Sensor_Readings();
    void Clear_Live_Readings();

    // Program upload: called when the board allowed it (its 0x39 answer). Picks the file by
    // revision and mode, refuses an outdated, missing or empty program with a message, then sends
    // one packet every PACKET_PERIOD and the end frame.
    void Send_hex_file(std::uint8_t connected_to, platform::SerialPort* s_port, platform::TcpClient* mySocket);
    // Stops an upload in progress: no further packet, no end frame. lost: the link went away, which
    // the user is told.
    void Stop_Upload(bool lost);
    bool Upload_In_Progress() const { return upload_running_; }
    // An upload (or the revision ask before it) runs on the link of this address.
    bool Upload_On(std::uint8_t address) const;
    // Runs then at once when the board's revision is known or Arduino mode makes it irrelevant;
    // otherwise asks the board on the link of this address, again when no answer comes, and runs
    // then once it is known. A board that never says refuses with a message. One ask at a time.
    void With_Revision(std::uint8_t address, std::function<void()> then);
    bool Asking_Revision() const { return asking_revision_; }
    // How the shell builds the image for an upload on the link of this address (the desktop
    // build sits above the link); empty where there is no build.
    static std::function<void(std::uint8_t address)>& Start_Build() {
        static std::function<void(std::uint8_t)> build;
        return build;
    }
    // The sending panel's progress, 0 to 100.
    float Upload_Percentage() const { return upload_percentage_; }

    // Hex text and bytes (std::invalid_argument on odd length or a non-hex digit).
    static std::vector<std::uint8_t> String_To_Byte_List(const std::string& text);
    static std::vector<std::uint8_t> String_To_Byte_Array(const std::string& text);
    static std::vector<std::uint8_t> HexStringToByteArray(const std::string& hex);
    static std::uint8_t String_To_Byte(const std::string& text);
    static std::string Reverse(const std::string& text);
    // One character per byte, the character's code equal to the byte value.
    static std::string HexString2Ascii(const std::string& hexString);

    static std::vector<std::string> GetPortName();
    // Empties the folder: deletes it with its contents, then creates it again.
    static void Create_Path(const std::filesystem::path& path);
    static void Check_Path(const std::filesystem::path& path);
    // Copies a folder tree; files whose extension contains "meta" are skipped, existing files are
    // overwritten. Throws std::filesystem::filesystem_error when the source is missing.
    static void DirectoryCopy(const std::filesystem::path& sourceDirName, const std::filesystem::path& destDirName,
                              bool copySubDirs);

    // Recorded program reception. A recording is read whole first: a reply that cannot become a
    // program is refused with a message and the canvas keeps its blocks; otherwise the canvas
    // is emptied and the blocks follow 0.5 s later.
    void Receive_Recording(const std::string& hex);
    engine::Routine Receive_Program(std::vector<recorded_program::BlockLine> lines);
    // 1 "Led-Block", 2 "Motor-Block", 3 "Buzzer-Block", 4 "Wait-Block", else empty.
    static std::string Return_Block_Name(int kind);

    // Firmware and screen versions against the firmware server's version files, started by the
    // board's version replies; a newer firmware opens Update_FW_Panel, whose confirm control
    // calls Download_FW.
    using OnFinish = std::function<void()>;
    engine::Routine Check_Firmware_Version_Online(std::string fw_version);
    engine::Routine Check_Screen_Version_Online(std::string screen_version);
    void Download_FW();
    // Keeps the package at fw_path only when it arrived whole and passed its check, then calls
    // onFinish; otherwise the panel says the download failed.
    engine::Routine Download_Fw_Zip_File(std::string url, OnFinish onFinish);
    void OnDownloadDone();
    // How the shell installs a kept package on the board (the firmware tools sit above the link);
    // empty where nothing can install it.
    static std::function<void(const std::string& package)>& Install_Firmware() {
        static std::function<void(const std::string&)> install;
        return install;
    }
    // How the shell offers the screen module's newer firmware; empty where it cannot be installed.
    static std::function<void()>& Offer_Screen_Update() {
        static std::function<void()> offer;
        return offer;
    }
    // The firmware folder: "MAZET Programs/fw" in the documents folder.
    static std::filesystem::path Firmware_Folder();

    // The DORV drives one motor pair: the gamepad offers only "A-B".
    void Set_GamepadPorts_Dorv();

    void Set_Fw_version_string(const std::string& text) { fw_version_string = text; }
    const std::string& Get_Fw_version_string() const { return fw_version_string; }
    void Set_Screen_version_string(const std::string& text) { screen_version_string = text; }
    const std::string& Get_Screen_version_string() const { return screen_version_string; }

    // Port configuration. The code of one component for the port with that configuration label
    // (A, B, C, 1, 3, 2, 4), IR thresholds read from the port's slot.
    std::string Return_Slots_Components_Byte(SimulatorBlock_ID component, const std::string& port) const;
    // The 28 hex digits of the configuration frame (command 0x25) for the port panel's slots in
    // panel order A, B, C, 1, 2, 3, 4; the links put their frame header before it.
    std::string Configuration_Codes(const std::array<SimulatorBlock_ID, 7>& Slots_Components) const;
    // Port label of a reading index; the DORV edition's four ports are A, B, 1, 2.
    std::string Return_Port_Value(int index) const;
    static std::string Return_Port_Value_Data_logging(int index);
    // Two-digit port code of a port label: its position in the configuration as sent (on the DORV
    // edition "1" is 02 and "2" is 03), "NULL" for a label the board has no port of.
    std::string Return_Port_HEX(const std::string& label) const;

private:
    void enter_play_mode();
    engine::Routine arm_play_mirror();

    engine::Routine upload(platform::SerialPort* s_port, platform::TcpClient* mySocket);
    engine::Routine ask_revision(std::uint8_t address, std::function<void()> then);
    void start_upload(platform::SerialPort* s_port, platform::TcpClient* mySocket);
    void upload_answer(const std::string& hex);
    void end_upload();
    void set_upload_progress(float percentage);
    void Receive_Hardware_Revision(const std::string& hex, ControllerLink* from);

    engine::RoutineHandle upload_routine_{}, revision_routine_{};
    bool upload_running_ = false;
    bool asking_revision_ = false;
    // When the image last uploaded was written: the same image is not sent for a later program.
    std::filesystem::file_time_type sent_image_time_{};
    float upload_percentage_ = 0;
};
