#pragma once
// Lets a fake controller on a pty answer once per frame, before the link reads.
#include "FakeController.h"
#include "PtyPair.h"
#include "engine/core/Component.h"

namespace testing_support {

class FakeControllerPoller : public engine::Component {
public:
    PtyPair* pty = nullptr;
    FakeController* fake = nullptr;
    void on_frame() override {
        // What the link wrote may still be on its way through the kernel.
        pty->wait_master_readable(1);
        if (fake->poll()) pty->wait_slave_readable(1000);
    }
};

}  // namespace testing_support
