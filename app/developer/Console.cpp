#include "Console.h"

#include <cstdio>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace {

const char* level_name(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Debug: return "debug";
        case engine::LogLevel::Info: return "log";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    return "log";
}

// The colour of each log type, as rich-text tags of the list.
const char* colour_of(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning: return "yellow";
        case engine::LogLevel::Error: return "red";
        default: return "white";
    }
}

}  // namespace

void Console::on_enable() {
    previous_sink = engine::Log::set_sink([this](engine::LogLevel level, std::string_view text) {
        {
            std::lock_guard lock(logs_mutex);
            logs.push_back({std::string(text), level});
            while (logs.size() > max_entries) logs.pop_front();
        }
        changed = true;
        if (previous_sink) previous_sink(level, text);
        else std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(text.size()), text.data());
    });
}

void Console::on_disable() {
    engine::Log::set_sink(std::move(previous_sink));
    previous_sink = nullptr;
}

std::deque<Console::Entry> Console::Logs() const {
    std::lock_guard lock(logs_mutex);
    return logs;
}

void Console::Clear() {
    {
        std::lock_guard lock(logs_mutex);
        logs.clear();
    }
    refresh();
}

void Console::SetCollapse(bool on) {
    collapse = on;
    refresh();
}

engine::Routine Console::ResetCounter() {
    co_await engine::wait_seconds(2);
    clickCounter = 0;
    reset_running = false;
}

void Console::on_frame() {
    auto* events = engine::ui::EventSystem::current_or_null();
    if (events && events->input().key_went_down(toggleKey)) {
        ++clickCounter;
        if (reset_running) stop_routine(reset_wait);
        reset_running = true;
        reset_wait = start_routine(ResetCounter());
        if (show) {
            show = false;
            clickCounter = 0;
        } else if (clickCounter == 10) {
            clickCounter = 0;
            show = true;
            changed = true;
        }
        if (window) window->set_active(show);
    }
    if (show && changed.exchange(false)) refresh();
}

void Console::refresh() {
    if (!list) return;
    std::vector<const Entry*> lines;
    std::lock_guard lock(logs_mutex);
    for (const Entry& entry : logs)
        if (!collapse || lines.empty() || lines.back()->message != entry.message) lines.push_back(&entry);
    // The window shows the newest lines that fit it.
    std::string text;
    for (std::size_t i = lines.size() > shown_lines ? lines.size() - shown_lines : 0; i < lines.size(); ++i)
        text += std::string("<color=") + colour_of(lines[i]->type) + ">" + lines[i]->message + "</color>\n";
    list->set_text(std::move(text));
}
