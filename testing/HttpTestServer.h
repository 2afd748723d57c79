#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of web loads: answers every request with the status,
// headers and body registered for its path (404 otherwise), one connection at a time, on its own
// thread.
#include <atomic>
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
    std::string url(const std::string& path) const;

private:
    struct Route {
        int status;
        std::string headers;
        std::string body;
    };

    void serve();

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};

}  // namespace testing_support
