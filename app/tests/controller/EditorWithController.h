#pragma once
// The real editor scene of a board with a fake controller on a pty pair as its only serial port,
// polled once per frame. Connecting, receiving and pressing keys go through the scene's own
// controls and links; time moves only on the virtual clock and every wait has a deadline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeController.h"
#include "FakeControllerPoller.h"
#include "PtyPair.h"
#include "app/shared/Functions.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"

namespace controller_test {

using testing_support::EditorBoard;
using testing_support::FakeController;
using testing_support::PtyPair;


class EditorWithController : public ::testing::Test {
protected:
    void open(EditorBoard board, FakeController::Answers answers) {
        fake.answers = std::move(answers);
        engine::Settings::set_string("serial_ports_extra", pty.slave_path());
        editor = std::make_unique<testing_support::EditorGestures>(harness, board);
        auto& poller = engine::SceneObject::create("Peers").add_component<testing_support::FakeControllerPoller>();
        poller.pty = &pty;
        poller.fake = &fake;
    }

    bool connect() {
        Functions::Instance->USBConnect();
        return step_until([] { return Functions::Instance && Functions::Instance->isConnected_USB(); }, 10);
    }

    bool step_until(const std::function<bool()>& condition, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60.0) {
            if (condition()) return true;
            harness.frame(1.0 / 60.0);
        }
        return condition();
    }

    testing_support::EngineHarness harness;
    PtyPair pty;
    FakeController fake{pty};
    std::unique_ptr<testing_support::EditorGestures> editor;
};

}  // namespace controller_test
