#pragma once
// The robot and ESP32 packet codec; here only the connection flag the shared state reads and clears.
class Dataset {
public:
    // True once the ESP32 serial link has connected.
    static bool ESP32ControllerConnected;
};
