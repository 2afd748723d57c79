#pragma once
// The connection-status panel: the connecting and cannot-connect views, the USB status light and
// the connect button that gives way to the send and receive buttons while a board is connected.
// It follows the hub's connection events; it keeps no state of its own (the red light being on
// marks the disconnected look).
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class UIManager : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;

    void InitialiseConnection_UI();
    void DeviceConnected_UI();
    void DeviceDisconnected_UI();
    void DeviceCantConnect_UI();
    void DeviceUpdateExists_UI();
    // The port-panel toggle: the simulator opens or closes.
    void ToggleSimulator(bool value);

private:
    EventSubscriptions subscriptions_;
};
