#pragma once
// The robot and ESP32 packet codec; here only what the shared state and the port panel read and write.
#include <string>

enum class Connection_Status : int { NOT_CONNECTED = 0, USB_CONNECTED = 1, BT_CONNECTED = 2, WIFI_CONNECTED = 3 };

class Dataset {
public:
    // True once the ESP32 serial link has connected.
    static bool ESP32ControllerConnected;
    // The port panel's configuration text (28 hex digits) and how many of its slots are in use.
    static std::string ConfigurationString;
    static int RJs_Connected;
    // Which link the event-driven USB link and the robot links see connected.
    static Connection_Status connectionStatus;
    // The port panel is open (its toggle): the event-driven USB link polls live readings meanwhile.
    static bool IsSimulatorOpen;
    // The Quillan robot's rechargeable battery, from its internal readings: 4 full, 3 half, 2 low,
    // anything else empty.
    static inline int Rechargeable_Battery_Status = 0;
};
