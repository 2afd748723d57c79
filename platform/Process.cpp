#include "Process.h"

#include <fcntl.h>
#include <pthread.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <utility>

#include "IoError.h"

// Debian 12's C library declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}

extern char** environ;

namespace platform {
namespace {

struct Pipe {
    int read = -1, write = -1;
    void open() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw IoError(std::string("Cannot make a pipe: ") + std::strerror(errno));
        read = fds[0];
        write = fds[1];
    }
    void close_write() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    void close_all() {
        close_write();
        if (read >= 0) ::close(read);
        read = -1;
    }
};

// Pointers into the strings for exec's NULL-terminated vectors.
std::vector<char*> c_strings(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// Cuts complete lines off the front of pending; at the end of the stream the rest is a line too.
void take_complete_lines(std::string& pending, Process::Stream stream, std::vector<Process::Line>& into, bool at_end) {
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
        std::size_t stop = end;
        if (stop > start && pending[stop - 1] == '\r') --stop;
        into.push_back({stream, pending.substr(start, stop - start)});
    }
    pending.erase(0, start);
    if (at_end && !pending.empty()) {
        into.push_back({stream, pending});
        pending.clear();
    }
}

// Writes the text into the pipe and closes it, never ending this program when the child has gone
// (the SIGPIPE that would is held back and taken off again), then wipes the text.
void feed_and_close(Pipe& input, std::string& text) {
    sigset_t pipe_signal, previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    bool broken = false;
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(input.write, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            broken = errno == EPIPE;
            break;
        }
        sent += static_cast<std::size_t>(n);
    }
    if (broken) {
        const timespec now{0, 0};
        sigtimedwait(&pipe_signal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    input.close_all();
    std::fill(text.begin(), text.end(), '\0');
}

}  // namespace

Process::Process(const std::string& program, const std::vector<std::string>& arguments, Options options) {
    Pipe input, output, error;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    try {
        if (options.standard_input) {
            input.open();
            posix_spawn_file_actions_adddup2(&actions, input.read, STDIN_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        }
        if (options.capture_output) {
            output.open();
            error.open();
            posix_spawn_file_actions_adddup2(&actions, output.write, STDOUT_FILENO);
            posix_spawn_file_actions_adddup2(&actions, error.write, STDERR_FILENO);
        }
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        input.close_all();
        output.close_all();
        throw;
    }
    std::vector<std::string> argv_texts{program};
    argv_texts.insert(argv_texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = c_strings(argv_texts);
    std::vector<std::string> env_texts = options.environment.value_or(std::vector<std::string>{});
    std::vector<char*> env = c_strings(env_texts);

    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                      options.environment ? env.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    output.close_write();
    error.close_write();
    if (input.read >= 0) ::close(std::exchange(input.read, -1));
    if (options.standard_input) feed_and_close(input, *options.standard_input);
    if (failed != 0) {
        output.close_all();
        error.close_all();
        throw IoError("Cannot start " + program + ": " + std::strerror(failed));
    }
    // Our own unwaited child cannot be reused by another process, so this names it for sure.
    pidfd_ = ::pidfd_open(pid, 0);
    if (pidfd_ < 0) {
        const std::string reason = std::strerror(errno);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        output.close_all();
        error.close_all();
        throw IoError("Cannot watch " + program + ": " + reason);
    }
    worker_ = std::thread([this, out = output.read, err = error.read] { watch(out, err); });
}

Process::~Process() {
    if (running()) kill();
    if (worker_.joinable()) worker_.join();
    ::close(pidfd_);
}

std::optional<int> Process::exit_status() const {
    const int status = status_.load(std::memory_order_acquire);
    if (status == still_running) return std::nullopt;
    return status;
}

std::vector<Process::Line> Process::take_lines() {
    std::lock_guard lock(lines_mutex_);
    return std::exchange(lines_, {});
}

void Process::kill(int signal) { ::pidfd_send_signal(pidfd_, signal, nullptr, 0); }

// Runs on the worker: reads both streams as they come until the child is gone, then collects the
// child. Output that a grandchild keeps writing after that is not the child's and is not waited for.
void Process::watch(int output_fd, int error_fd) {
    struct Source {
        int fd;
        Stream stream;
        std::string pending;
    };
    std::array<Source, 2> sources{Source{output_fd, Stream::Output, {}}, Source{error_fd, Stream::Error, {}}};
    // One read; false at the end of the stream or, once non-blocking, when nothing more waits.
    auto read_once = [](Source& s) {
        char buffer[4096];
        const ssize_t n = ::read(s.fd, buffer, sizeof buffer);
        if (n > 0) s.pending.append(buffer, static_cast<std::size_t>(n));
        return n > 0 || (n < 0 && errno == EINTR);
    };
    auto publish = [&](Source& s, bool at_end) {
        std::vector<Line> lines;
        take_complete_lines(s.pending, s.stream, lines, at_end);
        if (at_end) {
            ::close(s.fd);
            s.fd = -1;
        }
        if (lines.empty()) return;
        std::lock_guard lock(lines_mutex_);
        lines_.insert(lines_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    };

    for (bool child_gone = false; !child_gone;) {
        std::array<pollfd, 3> watched{pollfd{pidfd_, POLLIN, 0}, pollfd{sources[0].fd, POLLIN, 0},
                                      pollfd{sources[1].fd, POLLIN, 0}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (sources[i].fd >= 0 && watched[i + 1].revents) publish(sources[i], !read_once(sources[i]));
        child_gone = watched[0].revents != 0;
    }
    // What the child wrote before it ended is in the pipes now; take it without waiting for more.
    for (Source& s : sources)
        if (s.fd >= 0) {
            ::fcntl(s.fd, F_SETFL, O_NONBLOCK);
            while (read_once(s)) {
            }
            publish(s, true);
        }
    siginfo_t info{};
    int status = 128 + SIGKILL;
    if (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(pidfd_), &info, WEXITED) == 0)
        status = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    status_.store(status, std::memory_order_release);
}

}  // namespace platform
