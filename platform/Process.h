#pragma once
// A child process started from an argument vector (never through a shell), so no text of a user
// or a device can change what runs. Its standard output and error can be captured: a worker thread
// reads them line by line and hands the lines over through a guarded queue the main thread
// drains; the exit status is published through an atomic once the child is gone.
#include <atomic>
#include <csignal>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class Process {
public:
    enum class Stream { Output, Error };
    struct Line {
        Stream stream;
        std::string text;
    };
    struct Options {
        // Otherwise the child writes to this program's own standard output and error.
        bool capture_output = false;
        // "NAME=value" entries replacing this program's environment for the child.
        std::optional<std::vector<std::string>> environment;
        // Written to the child's standard input, which is then closed; otherwise it is empty.
        // The caller wipes its own copy; the one made here is wiped once written.
        std::optional<std::string> standard_input;
    };

    // Starts program (looked up on PATH when it holds no "/") with the arguments after its name.
    // Throws IoError when it cannot be started.
    Process(const std::string& program, const std::vector<std::string>& arguments, Options options);
    Process(const std::string& program, const std::vector<std::string>& arguments)
        : Process(program, arguments, Options{}) {}
    // Kills a child that still runs and waits for the worker, which ends with it.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool running() const { return status_.load(std::memory_order_acquire) == still_running; }
    // The exit code, or 128 + the signal that ended it, once it is gone. Every captured line is
    // in take_lines() by then.
    std::optional<int> exit_status() const;
    // The captured lines that arrived since the last call, without their line ends.
    std::vector<Line> take_lines();
    // Sends the child a signal, by default one that ends it at once; its worker reports the status
    // as for any other end.
    void kill(int signal = SIGKILL);

private:
    static constexpr int still_running = -1;
    void watch(int output_fd, int error_fd);

    int pidfd_ = -1;
    std::atomic<int> status_{still_running};
    std::mutex lines_mutex_;
    std::vector<Line> lines_;
    std::thread worker_;
};

}  // namespace platform
