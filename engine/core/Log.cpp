/*
 * Passes each log line to the sink when one is set, or else to standard error, with one mutex
 * guarding the sink, the minimum level and the output.
 */
#include "Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex log_mutex;
LogLevel minimum_level = LogLevel::Info;
Log::Sink sink;

const char* level_name(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(log_mutex);
    // A sink gets lines of every level, as the minimum below applies to standard error only. It
    // runs with the mutex held, so it must not call Log itself.
    if (sink) {
        sink(level, text);
        return;
    }
    if (level < minimum_level) return;
    std::fprintf(stderr, "[%s] %.*s\n", level_name(level), static_cast<int>(text.size()), text.data());
}

void Log::set_minimum_level(LogLevel level) {
    std::lock_guard lock(log_mutex);
    minimum_level = level;
}

Log::Sink Log::set_sink(Sink new_sink) {
    std::lock_guard lock(log_mutex);
    Sink old = std::move(sink);
    sink = std::move(new_sink);
    return old;
}

}  // namespace engine
