#pragma once
// A tiny HTTP server on 127.0.0.1 for tests of web loads: answers every request with the status,
// headers and body registered for its path (404 otherwise), one connection at a time, on its own
// thread.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class HttpClientTestServer {
public:
    HttpClientTestServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~HttpClientTestServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }

    // headers: complete lines, each ending in "\r\n" ("Location: /b\r\n").
    void answer(const std::string& path, int status, const std::string& body, const std::string& headers = "") {
        std::lock_guard lock(mutex_);
        routes_[path] = {status, headers, body};
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    struct Route {
        int status;
        std::string headers;
        std::string body;
    };

    void serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const auto n = ::recv(client, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            const auto start = request.find(' ') + 1;
            const std::string path = request.substr(start, request.find(' ', start) - start);
            Route route{404, "", "not here"};
            {
                std::lock_guard lock(mutex_);
                if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
            }
            const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nContent-Length: " +
                                         std::to_string(route.body.size()) + "\r\nConnection: close\r\n" +
                                         route.headers + "\r\n" + route.body;
            ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};
