/*
 * Chooses a link from the connection flags Functions reports at the moment of the call: Active
 * goes by priority, At by the address a frame carries, and Give_Back builds on At.
 */
#include "ControllerLink.h"

#include "UsbSerialLink.h"
#include "WifiTcpLink.h"
#include "foundation/state/Functions.h"

ControllerLink* ControllerLink::Active() {
    const Functions* shared = Functions::Instance;
    if (!shared) return nullptr;
    if (shared->isConnected_USB()) return UsbSerialLink::Current();
    if (shared->isConnected_WIFI()) return WifiTcpLink::Current();
    return nullptr;
}

ControllerLink* ControllerLink::At(std::uint8_t address) {
    const Functions* shared = Functions::Instance;
    if (!shared) return nullptr;
    // Address and flag must both match, so a link that has since dropped gives null rather than
    // the other link.
    if (address == LinkRequests::ADDRESS_USB && shared->isConnected_USB()) return UsbSerialLink::Current();
    if (address == LinkRequests::ADDRESS_WIFI && shared->isConnected_WIFI()) return WifiTcpLink::Current();
    return nullptr;
}

void ControllerLink::Give_Back(std::uint8_t address) {
    ControllerLink* link = At(address);
    // Readings that never stopped are the state it had.
    if (!link || link->Running_Live_Readings()) return;
    link->Resume_Heartbeat();
    link->Invoke_check_allow_live_readings();
}
