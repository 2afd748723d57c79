#pragma once
// One HTTP request run on a worker thread with libcurl, certificates checked: a GET, or any method
// with headers, a raw body or a form (multipart when it holds a file, URL-encoded otherwise), with
// time-outs. The main thread polls done(), progress() and upload_progress() (from a routine) and
// then reads the outcome; nothing else crosses threads. Only an answer
// with a 2xx status counts as success: an error page is not the content that was asked for.
// Dropping the last reference cancels a transfer still under way and waits for its worker, which
// ends at once: no thread outlives its request.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct HttpFormPart {
    std::string name;
    std::string value;  // a file part's content
    // Set for a file part: the file name and content type it is sent under.
    std::string file_name;
    std::string content_type;
    bool is_file() const { return !file_name.empty(); }
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    // Complete header lines without line end ("Accept: text/plain").
    std::vector<std::string> headers;
    // Sent as it stands when not empty; a form is sent when there is no body.
    std::string body;
    std::vector<HttpFormPart> form;
    long connect_timeout_seconds = 15;
    long timeout_seconds = 120;
    // A transfer slower than one byte a second for this long ends as a connection error (0: never).
    long stall_timeout_seconds = 0;
    // Off: a redirect is not followed. Its own status and body are the outcome, and nothing goes
    // to the address it names.
    bool follow_redirects = true;
};

class HttpClient {
public:
    enum class Outcome { Pending, Completed, ConnectionError };

    // Starts the download at once. Only http and https addresses are fetched.
    static std::shared_ptr<const HttpClient> get(const std::string& url);
    static std::shared_ptr<const HttpClient> send(HttpRequest request);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    bool done() const { return outcome() != Outcome::Pending; }
    // Read with acquire ordering: once it is not Pending, status and body are in place.
    Outcome outcome() const { return outcome_.load(std::memory_order_acquire); }
    long status() const { return status_; }
    bool succeeded() const { return outcome() == Outcome::Completed && status_ >= 200 && status_ < 300; }
    const std::vector<std::uint8_t>& body() const { return body_; }
    // The share of the request body sent so far, 0 to 1 (0 while nothing is known).
    float upload_progress() const { return upload_progress_.load(std::memory_order_acquire); }
    std::string body_text() const { return std::string(body_.begin(), body_.end()); }
    // The transport's error text for a connection error, "HTTP <status>" for an error status.
    std::string error() const;
    // The part of the body received so far, 0 to 1; 0 while the size is not known.
    float progress() const;

private:
    HttpClient();
    void run(const HttpRequest& request);
    static int on_transfer_step(void* self, std::int64_t expected, std::int64_t received, std::int64_t upload_total,
                                std::int64_t uploaded);

    std::atomic<Outcome> outcome_{Outcome::Pending};
    long status_ = 0;
    std::vector<std::uint8_t> body_;
    std::string transport_error_;
    std::atomic<bool> cancelled_{false};
    std::atomic<std::int64_t> received_{0};
    std::atomic<std::int64_t> expected_{0};
    std::atomic<float> upload_progress_{0};
    // The transfer's libcurl multi handle (CURLM): made and freed here, so the destructor can wake
    // the worker out of its wait on the network at any moment.
    void* multi_ = nullptr;
    std::thread worker_;
};

}  // namespace platform
