/*
 * Drives coroutines from their start to their end: start() runs one up to its first wait,
 * suspend_current_routine() notes that wait in the routine's entry, and a later pass of the
 * matching kind resumes it. The link between a running coroutine and its entry is current_entry,
 * which resume() sets around each run. Stopping only marks an entry; compact() destroys the marked
 * ones once they are not running.
 */
#include "RoutineScheduler.h"

#include <algorithm>

#include "Component.h"
#include "Faults.h"
#include "Log.h"
#include "Time.h"

namespace engine {

struct RoutineScheduler::Entry {
    RoutineHandle id = 0;
    const Component* owner = nullptr;
    Routine root;
    // The innermost coroutine that is suspended, which is the one to resume. It differs from root
    // while root awaits another routine.
    std::coroutine_handle<> leaf;
    WaitRequest wait;
    double resume_at = 0;
    std::uint64_t not_before_frame = 0;
    // Set while the coroutine is on the call stack, when its frame must not be destroyed or
    // resumed again.
    bool resuming = false;
    bool stopped = false;
    bool finished = false;

    bool gone() const { return stopped || finished; }
};

namespace {
// The routine being resumed right now (routines only run on the main thread).
RoutineScheduler::Entry* current_entry = nullptr;
}  // namespace

void suspend_current_routine(std::coroutine_handle<> leaf, WaitRequest request) {
    RoutineScheduler::Entry* entry = current_entry;
    if (!entry) {
        Log::error("A routine waited outside the routine scheduler; it will never resume");
        return;
    }
    entry->leaf = leaf;
    entry->wait = std::move(request);
    entry->resume_at = Time::time() + entry->wait.seconds;
    // Keeps a wait from ending in the frame pass of the frame it began in: one begun in frame 10
    // is first looked at in frame 11, even for wait_seconds(0).
    entry->not_before_frame = Time::frame_count() + 1;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // An awaited routine hands control straight back to its awaiter, where await_resume() rethrows
    // any error. Only a root routine gets past this line, so only its end finishes the entry.
    if (h.promise().continuation) return h.promise().continuation;
    RoutineScheduler::Entry* entry = current_entry;
    if (entry) entry->finished = true;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (...) {
            log_fault(entry ? "A routine of " + describe(*entry->owner) : std::string("A routine"));
        }
    }
    // Nothing is left to continue, so control returns to resume().
    return std::noop_coroutine();
}

RoutineScheduler::RoutineScheduler() = default;
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    // Handles count from 1, so 0 can stand for no routine.
    if (!routine.handle()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = next_handle_++;
    entry->owner = &owner;
    entry->leaf = routine.handle();
    entry->root = std::move(routine);
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // the vector grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineHandle id = e.id;
    resume(e);
    return id;
}

void RoutineScheduler::resume(Entry& entry) {
    // A routine may start another while it runs, so resume() nests and must put the outer entry
    // back.
    Entry* previous = current_entry;
    current_entry = &entry;
    entry.resuming = true;
    // Clears the old wait, so that an entry that has not asked for a new one matches no pass.
    entry.wait = {};
    entry.leaf.resume();
    entry.resuming = false;
    current_entry = previous;
    if (entry.gone()) has_finished_ = true;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle && !e->gone()) {
            // Only marked, since a routine may stop itself and its frame is then still running.
            e->stopped = true;
            has_finished_ = true;
        }
}

void RoutineScheduler::stop_all(const Component& owner) {
    for (auto& e : entries_)
        if (e->owner == &owner && !e->gone()) {
            e->stopped = true;
            has_finished_ = true;
        }
}

void RoutineScheduler::stop_everything() {
    for (auto& e : entries_) e->stopped = true;
    has_finished_ = true;
    compact();
}

bool RoutineScheduler::is_running(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == handle && !e->gone(); });
}

std::size_t RoutineScheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->gone(); });
}

void RoutineScheduler::compact() {
    if (!has_finished_) return;
    // Cleared before anything is destroyed, so a stop made by a destructor sets it again for the
    // next compaction. A marked entry that is still running is kept; resume() sets the flag once
    // it returns.
    has_finished_ = false;
    // Destroying a routine frame can run destructors that stop other routines; collect first.
    std::vector<std::unique_ptr<Entry>> finished;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->gone() || e->resuming; });
    std::move(keep, entries_.end(), std::back_inserter(finished));
    entries_.erase(keep, entries_.end());
    finished.clear();
}

// A condition that throws ends its routine, as a throw inside the routine would.
bool RoutineScheduler::condition_holds(Entry& entry) {
    try {
        return entry.wait.predicate();
    } catch (...) {
        log_fault("The wait condition of a routine of " + describe(*entry.owner));
        entry.stopped = true;
        has_finished_ = true;
        return false;
    }
}

template <class Due>
void RoutineScheduler::resume_where(Due due) {
    // Routines started during the pass are appended past this count and wait for a later pass. The
    // loop uses an index because such an append can move the vector's storage.
    std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry* e = entries_[i].get();
        if (e->gone() || e->resuming || !due(*e)) continue;
        resume(*e);
    }
    // Inside a running routine, compacting would shift entries under the index of an outer pass.
    if (current_entry == nullptr) compact();
}

void RoutineScheduler::resume_frame_waits() {
    const double now = Time::time();
    const std::uint64_t frame = Time::frame_count();
    resume_where([&](Entry& e) {
        if (frame < e.not_before_frame) return false;
        switch (e.wait.kind) {
            case WaitKind::NextFrame: return true;
            // A wait of 0.5 seconds begun at time 2.0 is due at 2.5: a frame at 2.48 leaves it,
            // one at 2.51 resumes it.
            case WaitKind::Seconds: return now >= e.resume_at;
            // An empty condition counts as already true.
            case WaitKind::Until: return !e.wait.predicate || condition_holds(e);
            default: return false;
        }
    });
}

void RoutineScheduler::resume_fixed_step_waits() {
    resume_where([](const Entry& e) { return e.wait.kind == WaitKind::FixedStep; });
}

void RoutineScheduler::resume_end_of_frame_waits() {
    resume_where([](const Entry& e) { return e.wait.kind == WaitKind::EndOfFrame; });
}

}  // namespace engine
