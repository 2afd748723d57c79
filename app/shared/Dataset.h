#pragma once
// The robot and ESP32 packet codec; here only what the shared state and the port panel read and write.
#include <string>

class Dataset {
public:
    // True once the ESP32 serial link has connected.
    static bool ESP32ControllerConnected;
    // The port panel's configuration text (28 hex digits) and how many of its slots are in use.
    static std::string ConfigurationString;
    static int RJs_Connected;
};
