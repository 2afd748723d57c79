#pragma once
// Ownership of one handler subscribed to a hub event: the handler stays subscribed exactly as long
// as the subscription lives, so a component that holds its subscriptions can never leave a handler
// behind that points into it.
#include <functional>
#include <utility>
#include <vector>

class EventSubscription {
public:
    EventSubscription() = default;
    explicit EventSubscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    EventSubscription(EventSubscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    EventSubscription& operator=(EventSubscription&& other) noexcept {
        if (this != &other) {
            reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { reset(); }

    // Unsubscribes now; later calls do nothing.
    void reset() {
        if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// The subscriptions of one component: it adds them when enabled or started and clears them when
// disabled; being a member, the set also releases everything when the component is destroyed.
class EventSubscriptions {
public:
    void add(EventSubscription subscription) { subscriptions_.push_back(std::move(subscription)); }
    void clear() { subscriptions_.clear(); }
    std::size_t size() const { return subscriptions_.size(); }

private:
    std::vector<EventSubscription> subscriptions_;
};
