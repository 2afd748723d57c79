#pragma once
// Named delayed and repeating calls of components, on scaled time.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Component;

class DelayedCalls {
public:
    void add(const Component& owner, const std::string& name, double delay, double period,
             std::function<void()> fn);
    void cancel(const Component& owner, const std::string& name);
    void cancel_all(const Component& owner);
    bool is_pending(const Component& owner, const std::string& name) const;
    bool is_pending(const Component& owner) const;
    // Runs every call that is due; a repeating call is rescheduled by its period.
    void run_due(double now);
    void clear() { calls_.clear(); }

private:
    struct Call {
        const Component* owner;
        std::string name;
        double due;
        double period;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace engine
