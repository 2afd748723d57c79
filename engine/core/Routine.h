#pragma once
// Resumable routines as C++20 coroutines. A function returning Routine may co_await:
//   wait_seconds(s)    scaled time
//   next_frame()       the routine step of the next frame
//   end_of_frame()     after this frame's late hooks and drawing
//   next_fixed_step()  after the next fixed step
//   wait_until(pred)   the first frame on which pred() is true
//   another Routine    runs it to completion first
// A routine is started with Component::start_routine and runs at once up to its first wait.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineHandle = std::uint64_t;

class Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

    // Awaiting a routine runs it inside the awaiting one; its failure passes on to the awaiter.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() const& noexcept { return {handle_}; }

private:
    Handle handle_;
};

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame, FixedStep, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> predicate;
};

// Records what the running routine waits for; implemented by the routine scheduler.
void suspend_current_routine(std::coroutine_handle<> leaf, WaitRequest request);

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { suspend_current_routine(h, std::move(request)); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter wait_seconds(double seconds) { return {{WaitKind::Seconds, seconds, {}}}; }
inline WaitAwaiter next_frame() { return {{WaitKind::NextFrame, 0, {}}}; }
inline WaitAwaiter end_of_frame() { return {{WaitKind::EndOfFrame, 0, {}}}; }
inline WaitAwaiter next_fixed_step() { return {{WaitKind::FixedStep, 0, {}}}; }
inline WaitAwaiter wait_until(std::function<bool()> predicate) {
    return {{WaitKind::Until, 0, std::move(predicate)}};
}

}  // namespace engine
