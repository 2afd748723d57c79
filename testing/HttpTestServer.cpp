/*
 * A small HTTP server on loopback whose single thread takes one connection at a time, reads the
 * request head, looks up the path's route and sends one answer. Tests set routes and read counts
 * from their own thread under the mutex, and the condition variable tells them when a stalled
 * answer begins and ends. While an answer stalls, further clients wait in the listen queue.
 */
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace testing_support {
namespace {
// A client that connects and then says nothing must not hold the server thread for ever.
constexpr timeval receive_limit{5, 0};
// How long a stalled answer waits for its client at most, and how often it looks at stopping_.
constexpr auto stall_limit = std::chrono::seconds(60);
constexpr int stall_look_ms = 20;
}  // namespace

HttpTestServer::HttpTestServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The zeroed port lets the kernel choose a free one, read back by getsockname. Listening
    // starts before the thread does, so clients can connect as soon as the constructor returns.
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

HttpTestServer::~HttpTestServer() {
    // Set first, so that the server thread finds it once shutdown wakes its accept, or at the next
    // look inside a stall. The join may still wait for a silent client's receive limit.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
}

void HttpTestServer::answer(const std::string& path, int status, const std::string& body, const std::string& headers) {
    std::lock_guard lock(mutex_);
    // Headers go out just before the blank line, so each must bring its own "\r\n". A second call
    // for the same path replaces the route.
    routes_[path] = {status, headers, body};
}

void HttpTestServer::stall(const std::string& path) {
    std::lock_guard lock(mutex_);
    // 1024 bytes are sent while serve() promises 1,024,000, so the client keeps waiting for the
    // rest.
    routes_[path] = {200, "", std::string(1024, 'x'), true};
}

int HttpTestServer::requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    // Paths without a route count too, although they are answered with 404.
    return it == requests_.end() ? 0 : it->second;
}

void HttpTestServer::answer_short(const std::string& path, const std::string& body, std::size_t promised) {
    std::lock_guard lock(mutex_);
    // With "abc" and 100 promised, the client reads Content-Length 100, gets 3 bytes and then the
    // close. A promise below the body's size is raised to that size.
    routes_[path] = Route{200, "", body, false, promised};
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool HttpTestServer::wait_until_stalling(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // Nothing here sets the flag back, so after one stall later calls return at once.
    return changed_.wait_for(lock, limit, [&] { return stalling_; });
}

bool HttpTestServer::wait_until_hung_up(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return hung_up_; });
}

void HttpTestServer::serve() {
    while (!stopping_) {
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) return;
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &receive_limit, sizeof receive_limit);
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const auto n = ::recv(client, buffer, sizeof buffer, 0);
            // The client closed, failed or stayed quiet past the receive limit; what has arrived
            // is still handled as a request.
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        // In "GET /a HTTP/1.1" the path starts at 4 and ends before the space at 6. Without a
        // space, npos + 1 wraps to 0 and the whole text is the path, empty when nothing came.
        const auto start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        Route route{404, "", "not here"};
        {
            std::lock_guard lock(mutex_);
            // The route is copied, so the lock is free during sending and a stall, and answer()
            // can change routes meanwhile.
            if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
            ++requests_[path];
        }
        // A stalled answer promises far more body than it sends.
        const std::size_t promised = route.stalls ? route.body.size() * 1000 : std::max(route.promised, route.body.size());
        const std::string response = "HTTP/1.1 " + std::to_string(route.status) + " X\r\nContent-Length: " +
                                     std::to_string(promised) + "\r\nConnection: close\r\n" +
                                     route.headers + "\r\n" + route.body;
        ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
        if (route.stalls) hold_until_hang_up(client);
        ::close(client);
    }
}

void HttpTestServer::hold_until_hang_up(int client) {
    {
        std::lock_guard lock(mutex_);
        stalling_ = true;
    }
    changed_.notify_all();
    const auto give_up = std::chrono::steady_clock::now() + stall_limit;
    bool gone = false;
    while (!gone && !stopping_ && std::chrono::steady_clock::now() < give_up) {
        pollfd p{client, POLLIN, 0};
        // Nothing to read yet: back to the loop's head, where stopping_ and the time limit are
        // checked.
        if (::poll(&p, 1, stall_look_ms) <= 0) continue;
        char byte;
        // 0 is an orderly close and a negative result an error such as a reset; a byte that did
        // arrive is thrown away and the wait goes on.
        gone = ::recv(client, &byte, 1, MSG_DONTWAIT) <= 0;
    }
    {
        std::lock_guard lock(mutex_);
        // Stays false when the stall ended by the time limit or the destructor.
        hung_up_ = gone;
    }
    changed_.notify_all();
}

}  // namespace testing_support
