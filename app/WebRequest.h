#pragma once
// One HTTP GET run on a worker thread. The main thread polls done() (from a routine) and then
// reads the outcome; nothing else crosses threads. Certificates are checked.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class WebRequest {
public:
    enum class Outcome { Pending, Completed, ConnectionError };

    // Starts the download at once.
    static std::shared_ptr<WebRequest> get(const std::string& url);

    bool done() const { return outcome_.load(std::memory_order_acquire) != Outcome::Pending; }
    // Valid once done().
    Outcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    long status() const { return status_; }
    bool succeeded() const { return outcome() == Outcome::Completed && status_ >= 200 && status_ < 300; }
    const std::vector<std::uint8_t>& body() const { return body_; }
    std::string body_text() const { return std::string(body_.begin(), body_.end()); }
    // The transport's error text for a connection error, "HTTP <status>" for an error status.
    std::string error() const;

private:
    void run(const std::string& url);

    std::atomic<Outcome> outcome_{Outcome::Pending};
    long status_ = 0;
    std::vector<std::uint8_t> body_;
    std::string transport_error_;
};
