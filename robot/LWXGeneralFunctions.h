#pragma once
// The serial ports a robot may sit on. On Linux these are the real serial devices and the ports
// the setting "serial_ports_extra" names, the same list the controller links sweep: never every
// tty, never the rest of /dev.
#include <string>
#include <vector>

class LWXGeneralFunctions {
public:
    LWXGeneralFunctions() = delete;
    static std::vector<std::string> GetPorts();
};
