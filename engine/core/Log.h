#pragma once
// Developer log with levels. Lines go to standard error unless a sink is set (tests capture them).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    static void set_minimum_level(LogLevel level);
    // Replaces the sink; returns the previous one so a caller can restore it.
    static Sink set_sink(Sink sink);
};

}  // namespace engine
