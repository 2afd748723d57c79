#pragma once
// The robot and ESP32 link state and the robot's packet codec. The state the port panel and the
// controller links share is LinkState's, which it extends; the robot link alone builds and parses
// its packets.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/services/LinkState.h"
#include "foundation/services/RobotConnectorModule.h"
#include "foundation/services/SimulatorBlock_ID.h"

// The ESP32 controllers' editions (foundation/services/ESP32Manager.h).
enum class ESP32DeviceType : std::int32_t;

// What the last bracketed write to the robot was for.
enum class write_data_commands_quillan : int {
    NONE = 0,
    SEND_PROGRAM = 1,
    SEND_LIVE_DATA = 2,
    CALIBRATE_COLOR_SENSORS = 3,
    PLAY_PROGRAM = 4,
    STOP_PROGRAM = 5,
};

// Module types on the robot's connectors.
enum peripheral_types : std::uint8_t {
    PER_TYPE_NOT_CONNECTED = 0,
    PER_TYPE_TOUCH = 1,
    PER_TYPE_LED = 2,
    PER_TYPE_IR_V1 = 3,
    per_type_IR_v2 = 4,
    per_type_distance_v1 = 5,
    per_type_distance_v2 = 6,
    per_type_orientation = 7,
    per_type_color_v1 = 8,
    per_type_color_v2 = 9,
    per_type_motor_qvt = 10,
    per_type_motor_enc = 11,
    per_type_servo_180 = 12,
    per_type_IR_v3 = 13,
};

enum peripheral_state : std::uint8_t {
    PER_STATE_RUNNING = 0,
    PER_STATE_INITIALISING = 1,
    per_state_deinitializing = 2,
    per_state_calibrating = 3,
    PER_STATE_DONOTHING = 4,
    per_state_error = 5,
};

// The robot's live-data record: filled from live-data replies, sent (its settable part) as write data.
struct internal_periph_data_t {
    std::uint8_t Device_Status = 0;
    std::uint8_t Device_Command = 0;
    std::uint8_t IR_BACK_Threshold = 0;
    std::uint8_t IR_BACK_Value = 0;
    std::uint8_t IR_FL_Value_Threshold = 0;
    std::uint8_t IR_FL_Value = 0;
    std::uint8_t IR_FR_Value_Threshold = 0;
    std::uint8_t IR_FR_Value = 0;
    std::uint8_t IR_LINE_L_Value_Threshold = 0;
    std::uint8_t IR_LINE_L_Value = 0;
    std::uint8_t IR_LINE_R_Value_Threshold = 0;
    std::uint8_t IR_LINE_R_Value = 0;
    std::uint8_t IRs_Digital_Values = 0;
    std::uint8_t COLOR_LINE_L_Red_Value = 0, COLOR_LINE_L_Green_Value = 0, COLOR_LINE_L_Blue_Value = 0;
    std::uint8_t COLOR_LINE_R_Red_Value = 0, COLOR_LINE_R_Green_Value = 0, COLOR_LINE_R_Blue_Value = 0;
    std::uint8_t Wheels_Status = 0;
    int Wheel_L_Live_Position = 0;
    std::uint8_t Wheel_L_Live_Speed = 0;
    int Wheel_L_Set_Distance = 0;
    std::uint8_t Wheel_L_Live_Distance_Covered_Percentage = 0;
    int Wheel_L_Set_Power_Percentage = 0;
    int Wheel_R_Live_Position = 0;
    std::uint8_t Wheel_R_Live_Speed = 0;
    int Wheel_R_Set_Distance = 0;
    std::uint8_t Wheel_R_Live_Distance_Covered_Percentage = 0;
    int Wheel_R_Set_Power_Percentage = 0;
    int Ultrasonic_Distance = 0;
    std::uint8_t Rechargeable_Battery_Voltage = 0;
    std::uint8_t Rechargeable_Battery_Status = 0;
    std::uint8_t Alcaline_Battery_Voltage = 0;
    std::uint8_t Buttons_State = 0;
    std::uint8_t RGB_Back_R = 0, RGB_Back_G = 0, RGB_Back_B = 0;
    std::uint8_t RGB_Front_R = 0, RGB_Front_G = 0, RGB_Front_B = 0;
    std::uint8_t Servo_Internal_1_Position = 0, Servo_Internal_2_Position = 0;
    int Speaker = 0;
    int Temperature_Sensor = 0;
    std::uint8_t Sound_Sensor = 0;
    std::uint8_t Orientation_Sensor_State = 0;
    int Orientation_Yaw = 0, Orientation_Roll = 0, Orientation_Pitch = 0, Orientation_Acceleration = 0;
    std::uint8_t RJs_Attached = 0;
    std::vector<RJs_periph_data> per_RJs;
    int Record_Mode = 0;
};

// Who the robot said it is in its last who-am-I reply; all zero while none has answered.
struct who_am_i_data_t {
    std::uint8_t Hardware_Model = 0;
    std::uint8_t Hardware_Version = 0;
    std::uint8_t Firmware_Version_ESP32 = 0;
    std::uint8_t Firmware_Version_STM32 = 0;
};

class Dataset : public LinkState {
public:
    // The robot link's shared state.
    static std::string portConnected;
    static write_data_commands_quillan WRITE_COMMANDS;
    static std::uint8_t HARDWARE_VERSION;
    static std::uint8_t FIRMWARE_VERSION;
    static float LIVE_READINGS_TIMER;
    static float SLOW_LIVE_READINGS_TIMER;
    static float FAST_LIVE_READINGS_TIMER_BLE;
    static float FAST_LIVE_READINGS_TIMER_SERIAL;
    static constexpr float WAIT_TO_CONNECT_INTERVAL = 5.5f;
    static constexpr float WAIT_FOR_SUCCESSFUL_WRITE_INTERVAL = 3.0f;
    static int MANUAL_STEPS_MOVEMENT;
    static int MANUAL_STEPS_ROTATE;
    static std::string Device_Nickname;
    static bool RestartReadings;
    static bool SIMULATOR_PANEL_OPEN;
    static bool DontTriggerOnValueChanged;
    static std::uint8_t IRRearThreshold, IRFrontLeftThreshold, IRFrontRightThreshold;
    static int STEP_DISTANCE;
    static internal_periph_data_t per_internal;
    static who_am_i_data_t who_am_i_data;

    // Whether a program runs on the robot; a change raises OnVYNProgramIsPlaying.
    static bool VYN_PROGRAM_IS_RUNNING();
    static void VYN_PROGRAM_IS_RUNNING(bool value);

    // Codec constants.
    static constexpr std::uint8_t WHO_AM_I = '?', READ_LIVE_DATA = 'R', MANUAL_PROGRAM = 'M', WRITE_LIVE_DATA = 'W',
                                  P = 'P', OPEN_SQUARE_BRACKET = 91, CLOSE_SQUARE_BRACKET = 93, SPACE = 32, D = 'D',
                                  O = 'O', S = 'S';
    static constexpr std::size_t RJ_DATA_SIZE = RJs_periph_data::RJ_DATA_SIZE;
    // The bytes a bracketed packet adds to its content, and the most content its four length
    // digits can state (the total must stay below 10000).
    static constexpr std::size_t PACKET_OVERHEAD = 45;
    static constexpr std::size_t MAX_PACKET_CONTENT = 9999 - PACKET_OVERHEAD;
    // The bytes a reply adds around its content.
    static constexpr std::size_t REPLY_OVERHEAD = 13;

    // Line commands, each ending in a line feed.
    static std::vector<std::uint8_t> CreatePacket_SendWhoAmI();
    static std::vector<std::uint8_t> CreatePacket_SendReadLiveReadings();
    static std::vector<std::uint8_t> CreatePacket_ReceiveManualProgram();
    static std::vector<std::uint8_t> CreatePacket_GetManualSteps();
    static std::vector<std::uint8_t> CreatePacket_SetManualSteps();
    // vbString: six "0"/"1" characters, one per virtual button; nothing when it is shorter.
    static std::optional<std::vector<std::uint8_t>> CreatePacket_VirtualButtons(const std::string& vbString);
    static std::vector<std::uint8_t> CreatePacketForBluetooth(const std::string& command);
    // The program packet of the script file; nothing (and the reason logged) when the file is
    // missing, holds a character above 255 or is too long for the packet's length field.
    static std::optional<std::vector<std::uint8_t>> CreatePacket_SendVYNProgram(const std::filesystem::path& filePath);
    static std::vector<std::uint8_t> CreatePacket_SendWriteData(std::span<const std::uint8_t> payload);
    // The write-data payload from per_internal and the port panel's modules.
    static std::vector<std::uint8_t> ConstructCommand(std::span<const RJs_periph_data> placed_modules);
    static std::vector<std::uint8_t> ConstructCommand();

    // The ESP32 controllers' frames: "[[[<<", a blank, two type letters, the payload, ">>]]]", with
    // no length and no checksum.
    static constexpr std::uint8_t LESS_THAN_SIGN = 60, BIGGER_THAN_SIGN = 62, W = 'W', C = 'C', R = 'R';
    static constexpr std::size_t ESP32_FRAME_HEADER = 8, ESP32_FRAME_TRAILER = 5;
    // The live-data and write-data payload, and the shortest who-am-I payload (its name may be empty).
    static constexpr std::size_t ESP32_DATA_PAYLOAD = 80, ESP32_WHO_AM_I_PAYLOAD = 27;
    // The commands the application writes as text lines, each without its line feed.
    static constexpr const char* ESP32_REQUEST_WHO_AM_I = "[[[<< WCREQWHO>>]]]";
    static constexpr const char* ESP32_START_LIVE_DATA = "[[[<< WCREPSTART>>]]]";
    static constexpr const char* ESP32_STOP_LIVE_DATA = "[[[<< WCREPEND>>]]]";
    static constexpr const char* ESP32_REQUEST_PROGRAM = "[[[<< WCREQP>>]]]";
    // The ESP32 parsers fill ESP32Manager::instance's records. Each checks the payload's length
    // first: a payload too short for its layout changes nothing and gives false.
    static bool ESP32AnalyzePacketWhoAmI(std::span<const std::uint8_t> payload);
    // The edition a who-am-I payload names by its first two letters; nothing for letters of none.
    static std::optional<ESP32DeviceType> ESP32DeviceTypeNamed(std::span<const std::uint8_t> payload);
    // Raises OnLiveDataAnalyzedESP32 once the record is filled.
    static bool ESP32AnalyzePacketReadLiveData(std::span<const std::uint8_t> payload);
    // The 80-byte write-data payload of ESP32Manager::instance's write record (all zero without one).
    static std::vector<std::uint8_t> ESP32ConstructWriteDataPaylodCommand();
    static std::vector<std::uint8_t> ESP32CreateWriteDataPacket(std::span<const std::uint8_t> payload);
    // The program frame around the script file's bytes as stored; nothing (the reason logged) when
    // the file cannot be read.
    static std::optional<std::vector<std::uint8_t>> ESP32CreateVYNProgramPacket(const std::filesystem::path& filePath);

    // The content of a who-am-I reply: the four version bytes and the 20-byte name.
    static constexpr std::size_t WHO_AM_I_CONTENT = 24;
    // How long a live-data content is by its layout (the fixed fields and the module entries it
    // lists), read from its first bytes; nothing while too few have arrived to tell.
    static std::optional<std::size_t> LiveDataContentLength(std::span<const std::uint8_t> content);

    // Reply parsers. Each checks the content's length against its layout first: a content that is
    // short or long changes nothing and gives nothing.
    static std::optional<std::string> AnalyzePacket_WhoAmI(std::span<const std::uint8_t> content);
    // Returns the description text of the readings.
    static std::optional<std::string> AnalyzePacket_ReadLiveData(std::span<const std::uint8_t> content);
    // The four digits of a manual-steps reply.
    static std::optional<std::string> AnalyzePacket_ManualStepsAndDegrees(std::span<const std::uint8_t> payload);
};
