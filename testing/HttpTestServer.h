#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of web loads: answers every request with the status,
// headers and body registered for its path (404 otherwise), one connection at a time, on its own
// thread. A stalled path starts its answer and never finishes it, so a test can catch a client
// in the middle of a transfer.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class HttpTestServer {
public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // headers: complete lines, each ending in "\r\n" ("Location: /b\r\n").
    void answer(const std::string& path, int status, const std::string& body, const std::string& headers = "");
    // Sends the headers and the first bytes of a long body, then nothing more until the client hangs up.
    void stall(const std::string& path);
    // Promises `promised` bytes of body, sends only `body` and hangs up.
    void answer_short(const std::string& path, const std::string& body, std::size_t promised);
    std::string url(const std::string& path) const;
    // How many requests for the path were answered so far.
    int requests(const std::string& path);

    // Wait, at most limit, until a stalled answer has begun / until its client has hung up.
    bool wait_until_stalling(std::chrono::milliseconds limit);
    bool wait_until_hung_up(std::chrono::milliseconds limit);

private:
    struct Route {
        int status;
        std::string headers;
        std::string body;
        bool stalls = false;
        std::size_t promised = 0;
    };

    void serve();
    void hold_until_hang_up(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> requests_;
    bool stalling_ = false;
    bool hung_up_ = false;
    std::thread thread_;
};

}  // namespace testing_support
