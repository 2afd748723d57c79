#pragma once
// Keys that raise the USB link's events by hand: A starts the connection, S stops the heartbeat
// and starts the live readings, D stops the readings and starts the heartbeat again. Keys typed
// into a field are text and raise nothing.
#include "engine/core/Component.h"

class Test_Keys : public engine::Component {
public:
    void on_frame() override;
};
