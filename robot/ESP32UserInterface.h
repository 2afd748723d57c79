#pragma once
// The editor's panels for an ESP32 controller: the connecting panel while the ports are probed,
// the disconnect button once a controller answered (the USB light and the other buttons follow
// the controller link's indicators), the firmware-update pages in the order the flashing walks
// them, and the send action: the sending panel shows while the program frame goes out and closes
// after a short animation, or at once with a message when nothing could be sent or the
// controller was unplugged meanwhile. The blocks on the canvas are never touched.
#include "foundation/services/ESP32UIManager.h"
#include "engine/core/EventSubscription.h"

class ESP32UserInterface final : public ESP32UIManager {
public:
    // The texts, by phrase name (assets/Phrases/esp32.json holds their translations).
    static constexpr const char* NOT_SENT = "The program did not reach the ESP32 controller";
    static constexpr const char* LOST_WHILE_SENDING = "The ESP32 controller was unplugged while sending";

    void on_enable() override;
    void on_disable() override;

    void SendVYNProgram() override;
    // Bound to the update panel's start control.
    void ESP32FWBegin();
    bool Sending() const { return sending_ != 0; }

private:
    void ShowConnectingPanel();
    void OnConnected_UI();
    void OnDisconnected_UI();
    void OnFWUpdateExists_UI();
    void OnFWUpdatePercentageChanged_UI(int percentage);
    void stop_sending(const char* message);
    engine::Routine Close_Sending_Panel();

    engine::RoutineHandle sending_ = 0;
    EventSubscriptions subscriptions_;
};
