/*
 * Keeps the calls in one vector, in the order they were added. Cancelling only marks an entry, so
 * a running call can cancel others without shifting the indices run_due walks. Marked entries stop
 * counting as pending, and run_due erases them after its loop.
 */
#include "DelayedCalls.h"

#include <algorithm>

#include "Faults.h"
#include "Time.h"

namespace engine {

void DelayedCalls::add(const Component& owner, const std::string& name, double delay, double period,
                       std::function<void()> fn) {
    // A name already in use is not replaced: both entries run, and cancel marks both.
    calls_.push_back({&owner, name, Time::time() + delay, period, std::move(fn)});
}

void DelayedCalls::cancel(const Component& owner, const std::string& name) {
    for (auto& c : calls_)
        if (c.owner == &owner && c.name == name) c.cancelled = true;
}

void DelayedCalls::cancel_all(const Component& owner) {
    for (auto& c : calls_)
        if (c.owner == &owner) c.cancelled = true;
}

bool DelayedCalls::is_pending(const Component& owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner && c.name == name; });
}

bool DelayedCalls::is_pending(const Component& owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == &owner; });
}

void DelayedCalls::run_due(double now) {
    // Calls may add or cancel calls; work on indices and copy what runs.
    std::size_t n = calls_.size();
    // With n fixed beforehand, a call added during the loop waits for the next run_due, even with
    // zero delay.
    for (std::size_t i = 0; i < n; ++i) {
        if (calls_[i].cancelled || calls_[i].due > now) continue;
        auto fn = calls_[i].fn;
        const Component& owner = *calls_[i].owner;
        const std::string name = calls_[i].name;
        // Done before fn runs, so fn can cancel its own repeat. Due 1.0, period 0.5, now 2.2: runs
        // once, leaving 1.5 for the next run_due.
        if (calls_[i].period > 0) calls_[i].due += calls_[i].period;
        else calls_[i].cancelled = true;
        run_guarded(fn, [&] { return "The delayed call " + name + " of " + describe(owner); });
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
                 calls_.end());
}

}  // namespace engine
