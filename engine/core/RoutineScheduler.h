#pragma once
// Keeps the running routines of all components and resumes each when its wait is over.
#include <memory>
#include <vector>

#include "Ref.h"
#include "Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    struct Entry;
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stop_all(const Component& owner);
    bool is_running(RoutineHandle handle) const;
    std::size_t count() const;

    // One resume pass over the routines waiting for this kind of moment.
    void resume_frame_waits();
    void resume_fixed_step_waits();
    void resume_end_of_frame_waits();

    void stop_everything();

private:
    friend void suspend_current_routine(std::coroutine_handle<> leaf, WaitRequest request);
    void resume(Entry& entry);
    bool condition_holds(Entry& entry);
    void compact();
    template <class Due>
    void resume_where(Due due);

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineHandle next_handle_ = 1;
    bool has_finished_ = false;
};

}  // namespace engine
