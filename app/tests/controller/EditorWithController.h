#pragma once
// The real editor scene of a board with a fake controller on a pty pair as its only serial port,
// polled once per frame. Connecting, receiving and pressing keys go through the scene's own
// controls and links; time moves only on the virtual clock and every wait has a deadline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EditorGestures.h"
#include "EngineHarness.h"
#include "FakeController.h"
#include "FakeControllerPoller.h"
#include "PtyPair.h"
#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "editor/SlotType.h"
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
        // The connecting panel holds every press while it shows: a child acts once it has closed.
        return step_until([] {
            return Functions::Instance && Functions::Instance->isConnected_USB() && !Inventory::Instance->Connecting_Panel->active_self();
        }, 10);
    }

    bool step_until(const std::function<bool()>& condition, double limit) { return harness.step_until(condition, limit); }

    testing_support::EngineHarness harness;
    PtyPair pty;
    FakeController fake{pty};
    std::unique_ptr<testing_support::EditorGestures> editor;
};

// The names of the blocks chained under Start, in order.
inline std::vector<std::string> chain_under_start(const testing_support::EditorGestures& editor) {
    std::vector<std::string> names;
    const engine::SceneObject* block = &editor.start();
    using testing_support::EditorGestures;
    while (const engine::SceneObject* next = EditorGestures::held(EditorGestures::slot_of(*block, SlotType::TYPE_10))) {
        names.push_back(next->name());
        block = next;
    }
    return names;
}

}  // namespace controller_test
