#pragma once
// The developer's log console: while enabled it is the program's log sink and keeps the latest
// entries (at most max_entries; older ones drop off). Ten presses of the back-quote key, each
// within 2 s of the one before, show its window; one more press hides it. Collapse hides an entry
// that repeats the one before; Clear empties it. Every line still goes where it went before.
#include <atomic>
#include <deque>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Key.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

class Console : public engine::Component {
public:
    struct Entry {
        std::string message;
        engine::LogLevel type;
    };

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

    void Clear();
    void SetCollapse(bool on);
    bool shown() const { return show; }
    std::deque<Entry> Logs() const;

    engine::ui::Key toggleKey = engine::ui::Key::BackQuote;
    std::size_t max_entries = 1000;
    std::size_t shown_lines = 30;
    // The window and the label that lists the entries, made by the scene.
    engine::SceneObject* window = nullptr;
    engine::ui::Text* list = nullptr;

private:
    void refresh();
    engine::Routine ResetCounter();

    // Lines come from any thread that logs.
    mutable std::mutex logs_mutex;
    std::deque<Entry> logs;
    std::atomic<bool> changed{false};
    bool show = false;
    bool collapse = false;
    int clickCounter = 0;
    engine::RoutineHandle reset_wait{};
    bool reset_running = false;
    engine::Log::Sink previous_sink;
};
