#pragma once
// The frame decoder of the event-driven USB link: it hears every chunk of bytes a transport
// announces (OnDataRetrieved), cuts the controller frames out of them with the links' frame reader
// (CRC checked, frames split over chunks joined, every frame of a chunk read), answers the
// identification and heartbeat replies of USB frames into Helper's device state, and raises the
// events that move the link and its status panel on. Once a board is identified it asks the
// firmware server whether a newer firmware is published for it.
#include <cstdint>
#include <string>
#include <vector>

#include "FrameReader.h"
#include "Helper.h"
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"

class ConnectionManager final : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;

    // The connect button: starts the event-driven link.
    void InitialiseUSBConnection();
    // One chunk of bytes from any transport.
    void Decode(const std::vector<std::uint8_t>& packet_data);

    // The scene type the board-type rule judges against, from the hub's edition: the boards of the
    // chosen edition are accepted. Set at each identification reply.
    static SceneLoaded_Type Scene_Type_Of_Hub();

private:
    void decode_frame(const std::string& payload_hex, std::uint8_t command);
    engine::Routine GetOnlineFWVersion();

    FrameReader reader_{[this](const std::string& payload_hex, std::uint8_t command) { decode_frame(payload_hex, command); },
                        this};
    EventSubscriptions subscriptions_;
};
