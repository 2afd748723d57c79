#pragma once
// The vocabulary of the framed controller protocol: frame constants, every command byte the links
// send or decode, and the enumerations and records the link components share.
//
// Members the protocol calls NULL are spelled NULL_ here: NULL is a macro in C++.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Constants {
    // Frame constants.
    static constexpr std::uint8_t START_BYTE = 0x2A;
    static constexpr std::uint8_t ADDRESS_WIFI_BYTE = 0x01;
    static constexpr std::string_view ADDRESS_WIFI_STRING = "01";
    static constexpr std::uint8_t ADDRESS_USB_BYTE = 0x02;
    static constexpr std::string_view ADDRESS_USB_STRING = "02";
    static constexpr std::uint8_t ADDRESS_BLE_BYTE = 0x03;
    static constexpr int UART_OVERHEAD = 8;
    static constexpr std::string_view USB_HEADER = "2A2A0200";

    // Command bytes held by name.
    static constexpr std::uint8_t DEVICE_NAME = 0x01;
    static constexpr std::uint8_t HW_VERSION = 0x02;
    static constexpr std::uint8_t FW_VERSION = 0x03;
    static constexpr std::uint8_t TOUCH_BYTE = 0x09;
    static constexpr std::uint8_t COLORSENSOR_BYTE = 0x0B;
    static constexpr std::uint8_t ACCELEROMETER_BYTE = 0x10;
    static constexpr std::uint8_t GYRO_BYTE = 0x14;
    static constexpr std::uint8_t ULTRASONIC_BYTE = 0x1B;
    static constexpr std::uint8_t CALIBRATE_BYTE = 0x21;
    static constexpr std::uint8_t SENT_PROGRAM_BYTE = 0x23;
    static constexpr std::uint8_t RECEIVE_PROGRAM_BYTE = 0x24;
    static constexpr std::uint8_t IS_ANYTHING_UPLOADING_BYTE = 0x39;
    static constexpr std::uint8_t PORT_READINGS = 0x3C;
    static constexpr std::uint8_t AUTO_CONFIG = 0x3D;
    static constexpr std::uint8_t GET_GYRO_YPR = 0x3E;
    static constexpr std::uint8_t GET_COLORSENSOR_RGB = 0x3F;
    static constexpr std::uint8_t CALIBRATE_MAGNETOMETER_BYTE = 0x4B;
    static constexpr std::uint8_t HEART_BEAT = 0x4D;
    static constexpr std::uint8_t SCREEN_VERSION = 0x4F;
    static constexpr std::uint8_t GET_DEVICE_DATA_LOGS = 0x51;
    static constexpr std::uint8_t BALANCE_COLOUR_SENSOR_WHITE = 0x52;
    static constexpr std::uint8_t SET_COMPASS_OFFSETS_BYTE = 0x54;
    static constexpr std::uint8_t CALIBRATE_OFFSETS_BYTE = 0x55;
    static constexpr std::uint8_t TSKF_UPLOAD = 0x57;
    static constexpr std::uint8_t TSKF_UPLOAD_DONE = 0x58;

    // Command bytes the senders write as literals; named here so one table covers them all.
    static constexpr std::uint8_t SET_MOTOR = 0x04;
    static constexpr std::uint8_t SET_RGB = 0x05;
    static constexpr std::uint8_t SET_IR_THRESHOLD = 0x20;
    static constexpr std::uint8_t CONFIGURATION_BYTE = 0x25;
    static constexpr std::uint8_t PLAY_STORED_PROGRAM = 0x28;
    static constexpr std::uint8_t STOP_STORED_PROGRAM = 0x2A;
    static constexpr std::uint8_t PLAY_NOTE = 0x30;
    static constexpr std::uint8_t KEYPAD_BUTTONS = 0x4C;
    static constexpr std::uint8_t AUTO_CONNECT = 0x4E;
    static constexpr std::uint8_t START_BOOTLOADER = 0x77;
    static constexpr std::uint8_t ENTER_DFU = 0xFC;

    // Every command byte above, in the order of the command table.
    static constexpr std::array COMMAND_TABLE{
        DEVICE_NAME, HW_VERSION, FW_VERSION, SET_MOTOR, SET_RGB, TOUCH_BYTE, COLORSENSOR_BYTE,
        ACCELEROMETER_BYTE, GYRO_BYTE, ULTRASONIC_BYTE, SET_IR_THRESHOLD, CALIBRATE_BYTE, SENT_PROGRAM_BYTE,
        RECEIVE_PROGRAM_BYTE, CONFIGURATION_BYTE, PLAY_STORED_PROGRAM, STOP_STORED_PROGRAM, PLAY_NOTE,
        IS_ANYTHING_UPLOADING_BYTE, PORT_READINGS, AUTO_CONFIG, GET_GYRO_YPR, GET_COLORSENSOR_RGB,
        CALIBRATE_MAGNETOMETER_BYTE, KEYPAD_BUTTONS, HEART_BEAT, AUTO_CONNECT, SCREEN_VERSION,
        GET_DEVICE_DATA_LOGS, BALANCE_COLOUR_SENSOR_WHITE, SET_COMPASS_OFFSETS_BYTE, CALIBRATE_OFFSETS_BYTE,
        TSKF_UPLOAD, TSKF_UPLOAD_DONE, START_BOOTLOADER, ENTER_DFU,
    };

    // The component type of a port in the configuration, the auto-configuration reply and the
    // live readings.
    enum class type_values : int {
        NULL_ = -1,
        LED = 0,
        IR_OBSTACLE = 1,
        IR_LINE = 2,
        TOUCH = 3,
        ULTRASONIC = 4,
        COLOUR = 5,
        MPU6050 = 6,
        SERVO180 = 7,
        LED_PWM = 8,
        MOTOR = 9,
        SERVO360 = 10,
        EMPTY = 253,
        DISCONNECTED = 254,
    };

    enum class motor_states : int { CL = 0x10, ACL = 0x20, BR = 0x30, OFF = 0x40 };

    enum class io_types : int { NULL_ = 0, LED = 1, MOTOR = 2 };

    // Block kinds 0 to 54, numbered as the block model numbers them.
    enum class ID : int {
        Led, Motor, Idle, Buzzer, If, Else, While, Subroutine, Start, Repeat, RepeatUntil, Forward,
        Backward, Clockwise, Anticlockwise, Null, Touch, IRLine, IRObject, LedPWM, RGB, Servo180,
        LogicalOperator, ColorSensor, DigitalWrite, AnalogWrite, DigitalRead, AnalogRead, Wait, Number,
        Check, Boolean, SimpleColorSensor, SimpleTouchSensor, SetVariable, ArithmeticOperators, Variable,
        MoveForward, Float, Function, FunctionsUse, Together, Servo360, Ultrasonic, MPU6050, Stop, Setup,
        InitVar, MoveBackward, MoveLeft, MoveRight, ArithmeticCheck, BooleanCheck, ColorSensorGetValue,
        Compass,
    };

    // The move type of a move recorded on the board (not in port order).
    enum class movesEnums : int {
        MOTORA_RIGHT = 0,
        MOTORB_RIGHT = 1,
        MOTORA_LEFT = 2,
        MOTORB_LEFT = 3,
        MOVE_LED1 = 4,
        MOVE_LED3 = 5,
        MOTORC_RIGHT = 6,
        MOTORC_LEFT = 7,
        MOVE_LED2 = 8,
        MOVE_LED4 = 9,
        MOVE_LEDA = 10,
        MOVE_LEDB = 11,
        MOVE_LEDC = 12,
        MOVE_BUZZER = 13,
        MOVE_IDLE = 14,
        EMPTY_MOVE = 255,
    };

    enum class Previous_Type : int { START_WITH = 0, START_AFTER = 1 };

    enum class port_readings_state : int {
        READINGS_START_BYTE = 0,
        READINGS_VALUE_1ST = 1,
        READINGS_VALUE_2ND = 2,
        READINGS_VALUE_3RD = 3,
        READINGS_VALUE_4TH = 4,
    };

    // States of the frame reader. The CRC's low byte has no state of its own.
    enum class qvt_uart_state_t : std::int32_t {
        QVT_UART_IDLE = 0,
        QVT_UART_START_BYTE = 1,
        QVT_UART_ADDRESS_BYTE_LSB = 2,
        QVT_UART_ADDRESS_BYTE_MSB = 3,
        QVT_UART_COMMAND = 4,
        QVT_UART_FRAMETYPE = 5,
        QVT_UART_LENGTH_BYTE_LSB = 6,
        QVT_UART_LENGTH_BYTE_MSB = 7,
        QVT_UART_DATA = 8,
        QVT_UART_CRC_BYTE_MSB = 9,
    };

    // The working state of one frame reader.
    struct qvt_uart {
        std::uint16_t index = 0;
        qvt_uart_state_t state = qvt_uart_state_t::QVT_UART_IDLE;
        std::uint16_t address = 0;
        std::uint8_t frametype = 0;
        std::uint8_t command = 0;
        std::uint16_t length = 0;
        std::vector<std::uint8_t> p_data;
        std::vector<std::uint8_t> data_returned;
        std::uint16_t crc16 = 0;
    };

    // A recorded program as the board sends it: a 32-bit count, then 24-byte moves of six 32-bit
    // little-endian fields in the order below.
    struct program_rec {
        int total_commands = 0;
        int move_type = 0;
        int move_duration = 0;
        int move_start_time_since_zero = 0;
        int move_delay = 0;
        int move_speed = 0;
        int move_previous_type = 0;
        std::string all_data;
        std::vector<std::string> commands_data;
    };

    // The decoding state and last values of one port while a live-readings reply is walked. The
    // text fields hold value bytes as hex text.
    struct port_readings_str {
        std::string curr_port;
        type_values type_val = type_values::NULL_;
        int values_count = 0;
        int each_value_byte_count = 0;
        int temp_value_byte_count = 0;
        int ledStatus = 0;
        int IRstatus = 0;
        int IRthrshold = 0;
        int touchStatus = 0;
        std::string ultrasoniDistance;
        std::string colourRedRAW, colourGreenRAW, colourBlueRAW, colourClearRAW;
        std::string colourRed, colourGreen, colourBlue;
        std::string MPUax, MPUay, MPUaz, MPUgx, MPUgy, MPUgz, MPUtemp, MPUyaw, MPUpitch, MPUroll;
        int servo180pos = 0;
        int servo360Direction = 0, servo360Speed = 0;
        int motorDirection = 0, motorSpeed = 0;
    };
};
