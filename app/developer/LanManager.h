#pragma once
// A sweep of the local network for the developer: one ping per frame to each of the 255 addresses
// of addressToBroadcast (its caller takes it from the setting lan_sweep_base), waiting for its reply
// or the time-out, with the progress in _percentSearching. Replies are not recorded. Never part of
// the program a child runs.
#include <string>
#include <vector>

#include "engine/core/Routine.h"

class LanManager {
public:
    static constexpr const char* BASE_SETTING = "lan_sweep_base";
    static constexpr const char* DEFAULT_BASE = "192.168.1.";

    // Routines for a component to start.
    engine::Routine SendRangePing(bool bClear);
    engine::Routine ScanNetworkInterfaces();

    std::vector<std::string> _addresses;
    std::string addressToBroadcast = DEFAULT_BASE;
    int timeout = 10;  // milliseconds
    bool _isSearching = false;
    float _percentSearching = 0;
    int _portServer = 0;
};
