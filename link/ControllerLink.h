#pragma once
// The hub's view of a connected byte link (USB serial or Wi-Fi): where its frames go, its shared
// requests and the few steps the reply dispatcher and the upload ask of it.
#include <cstdint>

#include "LinkRequests.h"

namespace platform {
class SerialPort;
class TcpClient;
}  // namespace platform
class BoardFlags;

class ControllerLink {
public:
    virtual ~ControllerLink() = default;

    // The link replies are for: USB while it is connected, else Wi-Fi; null when neither is.
    static ControllerLink* Active();
    // The connected link whose frames carry this address (LinkRequests::ADDRESS_USB or
    // ADDRESS_WIFI), or null.
    static ControllerLink* At(std::uint8_t address);
    // An upload on the link of this address ended (or was refused): the link goes back to the
    // state it had before, its readings when the port panel wants them, else its heartbeat.
    static void Give_Back(std::uint8_t address);

    virtual LinkRequests& Requests() = 0;
    virtual platform::SerialPort* Serial_Port() const { return nullptr; }
    virtual platform::TcpClient* Socket() const { return nullptr; }

    virtual bool Running_Live_Readings() const = 0;
    // clear: also clear the readings shown.
    virtual void Stop_Live_Readings(bool clear) = 0;
    virtual void Invoke_check_allow_live_readings() = 0;
    virtual void Check_Allow_Live_Readings() = 0;
    // Long transfers pause the heartbeat where it would get in their way.
    virtual void Pause_Heartbeat() {}
    // And take it up again once they are over, so a board that goes silent afterwards is noticed.
    virtual void Resume_Heartbeat() {}
    // The board reported its hardware revision: the version requests that follow it.
    virtual void Hardware_Revision_Known(const BoardFlags& edition) { (void)edition; }
    // A write on the link failed.
    virtual void Lose_Link() = 0;
};
