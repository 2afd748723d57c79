/*
 * Tests the static event hub through which the program's parts notify each other. A test adds
 * handlers, keeps the returned handles and raises the event; resetting or destroying a handle
 * removes its handler. The events are shared by the whole process, so a handle that outlived its
 * test would disturb the subscriber counts checked elsewhere. Besides delivery and order, the
 * tests cover changes to the subscriber list during a raise, use from several threads, throwing
 * handlers and components tied to enable and disable.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "EngineHarness.h"
#include "foundation/state/EventManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace {

// The count of zero also depends on other tests in the process having released their handlers for
// this event.
TEST(EventHub, RaiseWithoutSubscribersDoesNothing) {
    EXPECT_EQ(EventManager::OnDataRetrieved.subscriber_count(), 0u);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EventManager::Raise_OnDataRetrieved(bytes);  // must simply return
    EXPECT_EQ(EventManager::OnDataRetrieved.subscriber_count(), 0u);
}

TEST(EventHub, EverySubscriberGetsTheSameBytesInSubscriptionOrder) {
    // Stores the address of the data received, not its content, so a copy with equal bytes would
    // be noticed.
    std::vector<std::pair<int, const std::vector<std::uint8_t>*>> calls;
    // The handles have to be kept: a discarded one would end its subscription before the raise.
    std::vector<EventSubscription> subs;
    for (int i = 0; i < 3; ++i)
        subs.push_back(EventManager::OnDataRetrieved.add(
            [&calls, i](const std::vector<std::uint8_t>& data) { calls.emplace_back(i, &data); }));

    const std::vector<std::uint8_t> bytes{0x2A, 0x2A, 0x02};
    EventManager::Raise_OnDataRetrieved(bytes);

    // Stops the test on a wrong count, because the loop below indexes three entries.
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].first, i);
        EXPECT_EQ(calls[i].second, &bytes) << "the hub must hand over the raiser's object, not a copy";
    }
}

TEST(EventHub, HandlerThatUnsubscribesItselfIsFollowedByTheRestOfTheRaise) {
    std::vector<std::string> calls;
    // Declared ahead of the handlers because the first one captures its own handle by reference.
    // By the time of the raise the handle has been assigned.
    EventSubscription first, second;
    first = EventManager::OnDeviceConnected.add([&] {
        calls.push_back("first");
        first.reset();
    });
    second = EventManager::OnDeviceConnected.add([&] { calls.push_back("second"); });

    // The first handler leaves the list while the raise is going through it. "second" must still
    // be reached now, and the next raise must find it alone.
    EventManager::Raise_OnDeviceConnected();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    EventManager::Raise_OnDeviceConnected();
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(EventHub, SubscribingDuringARaiseTakesEffectFromTheNextRaise) {
    int late_calls = 0;
    EventSubscription late;
    EventSubscription early = EventManager::OnDeviceDisconnected.add([&] {
        // The check on the handle keeps the second raise from subscribing again. The handler added
        // in the first raise is not called by it, so the count goes from 0 to 1 in the second.
        if (!late.active()) late = EventManager::OnDeviceDisconnected.add([&] { ++late_calls; });
    });
    EventManager::Raise_OnDeviceDisconnected();
    EXPECT_EQ(late_calls, 0);
    EventManager::Raise_OnDeviceDisconnected();
    EXPECT_EQ(late_calls, 1);
}

// Adding the same callable twice makes two independent subscriptions: the first raise counts 2,
// and after releasing one of them the next raise adds 1, giving 3.
TEST(EventHub, OneHandlerSubscribedTwiceAndReleasedOnceRunsOncePerRaise) {
    int calls = 0;
    auto handler = [&](int) { ++calls; };
    EventSubscription a = EventManager::OnFWUpdatePercentageChanged.add(handler);
    EventSubscription b = EventManager::OnFWUpdatePercentageChanged.add(handler);
    EventManager::Raise_OnFWUpdatePercentageChanged(10);
    EXPECT_EQ(calls, 2);
    b.reset();
    EventManager::Raise_OnFWUpdatePercentageChanged(20);
    EXPECT_EQ(calls, 3);
    a.reset();
    EXPECT_EQ(EventManager::OnFWUpdatePercentageChanged.subscriber_count(), 0u);
}

TEST(EventHub, ConcurrentSubscriptionsAllLand) {
    constexpr int threads = 8, per_thread = 200;
    // Sized before the threads start, so each thread appends to its own inner vector and the hub
    // is the only thing they contend for.
    std::vector<std::vector<EventSubscription>> subs(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < per_thread; ++i) subs[t].push_back(EventManager::OnAskForLiveReadings.add([] {}));
        });
    for (auto& w : workers) w.join();
    // Expects 8 * 200 = 1600 handlers; a lost update would show as a lower count. Both factors are
    // constants, so the braces accept the int product without a narrowing error.
    EXPECT_EQ(EventManager::OnAskForLiveReadings.subscriber_count(), std::size_t{threads * per_thread});

    workers.clear();
    // Releasing is done from eight threads too. Clearing a vector destroys its handles, which
    // removes their handlers.
    for (int t = 0; t < threads; ++t) workers.emplace_back([&, t] { subs[t].clear(); });
    for (auto& w : workers) w.join();
    EXPECT_EQ(EventManager::OnAskForLiveReadings.subscriber_count(), 0u);
}

TEST(EventHub, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    // Captures the log, where the text of the swallowed exception is looked up at the end.
    testing_support::EngineHarness harness;
    bool after_called = false;
    // Subscribed first on purpose of order: the handler after it can run only if the raise goes on
    // past the exception.
    EventSubscription bad = EventManager::OnGenerateProgram.add([] { throw std::runtime_error("broken listener"); });
    EventSubscription good = EventManager::OnGenerateProgram.add([&] { after_called = true; });
    EXPECT_NO_THROW(EventManager::Raise_OnGenerateProgram());
    EXPECT_TRUE(after_called);
    EXPECT_TRUE(harness.logged("broken listener"));
}

TEST(EventHub, PayloadsOfEachShapeArrive) {
    bool played = false;
    std::string text;
    // Starts with values that differ from the raised ones in both parts, so an argument that
    // didn't arrive would show.
    std::pair<bool, BeginDragState> drag{false, BeginDragState::Null};
    EventSubscriptions subs;
    subs.add(EventManager::OnVYNProgramIsPlaying.add([&](bool v) { played = v; }));
    subs.add(EventManager::OnSerialPortStringDataWrite.add([&](const std::string& s) { text = s; }));
    subs.add(EventManager::OnSimulatorBlockDragEnded.add([&](bool v, BeginDragState s) { drag = {v, s}; }));

    EventManager::Raise_OnVYNProgramIsPlaying(true);
    // The raising function and its event have slightly different names: this one reaches the
    // handler on OnSerialPortStringDataWrite.
    EventManager::Raise_OnSerialPortDataWrite("M1");
    EventManager::Raise_OnSimulatorBlockDragEnded(true, BeginDragState::InSlot);

    EXPECT_TRUE(played);
    EXPECT_EQ(text, "M1");
    EXPECT_EQ(drag, std::make_pair(true, BeginDragState::InSlot));
}

// A listener the way every component of the program subscribes: on enable, released on disable.
class ConnectionListener : public engine::Component {
public:
    // Must be set before the event is raised, as the handler dereferences it without a check.
    int* calls = nullptr;
    void on_enable() override { subscriptions_.add(EventManager::OnDeviceConnected.add([this] { ++*calls; })); }
    // Without this release, enabling again would add a second handler and one raise would count
    // twice.
    void on_disable() override { subscriptions_.clear(); }

private:
    EventSubscriptions subscriptions_;
};

TEST(EventHub, ComponentSubscriptionsEndWithDisableAndDestroy) {
    testing_support::EngineHarness harness;
    int calls = 0;
    auto& object = engine::SceneObject::create("Listener");
    auto& listener = object.add_component<ConnectionListener>();
    listener.calls = &calls;
    listener.set_enabled(false);
    listener.set_enabled(true);  // subscribes with the counter in place
    harness.frames(1);

    EventManager::Raise_OnDeviceConnected();
    EXPECT_EQ(calls, 1);

    // Deactivating the object has to release the handler, although the component itself was not
    // disabled.
    object.set_active(false);
    EventManager::Raise_OnDeviceConnected();
    EXPECT_EQ(calls, 1);

    object.set_active(true);
    EventManager::Raise_OnDeviceConnected();
    // One more than before, not two: reactivation leaves a single subscription.
    EXPECT_EQ(calls, 2);

    // Destroys the object at once rather than at the end of a frame, so the count can be checked
    // on the next line.
    engine::SceneObject::destroy_immediate(object);
    EXPECT_EQ(EventManager::OnDeviceConnected.subscriber_count(), 0u);
    EventManager::Raise_OnDeviceConnected();  // would reach freed memory if the handler had stayed
    EXPECT_EQ(calls, 2);
}

}  // namespace
