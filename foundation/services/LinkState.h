#pragma once
// What the links share about the connection: which link is connected, whether an ESP32 controller
// is, the port panel's configuration text and whether the panel is open. The port panel and the
// controller links set and read it; the robot link's own state (Dataset) builds on it.
#include <string>

enum class Connection_Status : int { NOT_CONNECTED = 0, USB_CONNECTED = 1, BT_CONNECTED = 2, WIFI_CONNECTED = 3 };

struct LinkState {
    // True once the ESP32 serial link has connected.
    static bool ESP32ControllerConnected;
    // The port panel's configuration text (28 hex digits) and how many of its slots are in use.
    static std::string ConfigurationString;
    static int RJs_Connected;
    // Which link the event-driven USB link and the robot links see connected.
    static Connection_Status connectionStatus;
    // The port panel is open (its toggle): the event-driven USB link polls live readings meanwhile.
    static bool IsSimulatorOpen;
};
