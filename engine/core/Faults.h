#pragma once
// A fault in one component must not end a child's session: hooks, delayed calls, routine steps,
// frame systems and work handed to the main thread run guarded. What throws is logged with the
// object path and the component type, and the frame goes on.
#include <string>
#include <utility>

namespace engine {

class Component;

// "Canvas/Panel/Button (Toggle)": where a component sits and what kind it is.
std::string describe(const Component& component);

// Logs "<what> failed: <reason>" for the exception being handled; call it inside a catch block.
void log_fault(const std::string& what);

// Runs fn; a throw is logged with what() (built only then) and goes no further.
template <class Fn, class What>
void run_guarded(Fn&& fn, What&& what) {
    try {
        std::forward<Fn>(fn)();
    } catch (...) {
        log_fault(what());
    }
}

}  // namespace engine
