/*
 * Starts a private mail server as a child process and hands tests the files it writes. The
 * constructor makes a certificate, launches the server script and waits for it to write its port.
 * Every failed step leaves the port at 0, which is how started() reports it. The mail calls look
 * for numbered files in the same folder, and the destructor ends the child.
 */
#include "SmtpTestServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {
namespace {

namespace fs = std::filesystem;

// quiet: the child's standard error goes to /dev/null (openssl's progress dots).
pid_t spawn(const std::vector<std::string>& arguments, bool quiet = false) {
    // The pointers lead into the strings of arguments, which outlive the call. The closing nullptr
    // ends the list, and argv[0] must be a path, as posix_spawn does not search PATH.
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

bool run(const std::vector<std::string>& arguments) {
    const pid_t pid = spawn(arguments, true);
    int status = 0;
    // Waiting here keeps the steps in order: the key and certificate are written before the server
    // is given them.
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::optional<std::string> read_when_there(const fs::path& path, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The file is looked for before the clock, so one already there is read at once whatever the
    // limit.
    while (!fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::yield();
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

SmtpTestServer::SmtpTestServer(fs::path folder, std::string user, std::string password) : folder_(std::move(folder)) {
    fs::create_directories(folder_ / "mail");
    if (!run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", (folder_ / "key.pem").string(), "-out",
              certificate().string()}))
        return;
    pid_ = spawn({"/usr/bin/python3", "-W", "ignore", ZZ_SMTP_TEST_SERVER_SCRIPT, (folder_ / "port").string(), certificate().string(),
                  (folder_ / "key.pem").string(), user, password, (folder_ / "mail").string()});
    if (pid_ <= 0) return;
    if (const auto port = read_when_there(folder_ / "port", std::chrono::seconds(20))) port_ = std::stoi(*port);
}

SmtpTestServer::~SmtpTestServer() {
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        // Reaps the child, so no zombie is left behind.
        waitpid(pid_, &status, 0);
    }
}

std::optional<std::string> SmtpTestServer::mail(int n) const {
    return read_when_there(folder_ / "mail" / ("mail-" + std::to_string(n) + ".json"), std::chrono::seconds(20));
}

bool SmtpTestServer::has_mail(int n) const { return fs::exists(folder_ / "mail" / ("mail-" + std::to_string(n) + ".json")); }

}  // namespace testing_support
