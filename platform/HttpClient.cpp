#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t append_body(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<std::uint8_t>*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// The longest the worker sleeps between looks at the transfer; a cancel wakes it sooner.
constexpr int wait_ms = 1000;

}  // namespace

HttpClient::HttpClient() : multi_(curl_multi_init()) {}

// libcurl calls this between steps of the transfer; non-zero aborts it.
int HttpClient::on_transfer_step(void* self, std::int64_t expected, std::int64_t received, std::int64_t, std::int64_t) {
    auto* request = static_cast<HttpClient*>(self);
    request->expected_.store(expected, std::memory_order_relaxed);
    request->received_.store(received, std::memory_order_relaxed);
    return request->cancelled_.load(std::memory_order_acquire) ? 1 : 0;
}

float HttpClient::progress() const {
    const std::int64_t expected = expected_.load(std::memory_order_relaxed);
    if (expected <= 0) return 0;
    return std::min(1.0f, static_cast<float>(received_.load(std::memory_order_relaxed)) / static_cast<float>(expected));
}

std::shared_ptr<const HttpClient> HttpClient::get(const std::string& url) {
    init_curl_once();
    std::shared_ptr<HttpClient> request(new HttpClient());
    request->worker_ = std::thread([raw = request.get(), url] { raw->run(url); });
    return request;
}

HttpClient::~HttpClient() {
    cancelled_.store(true, std::memory_order_release);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::run(const std::string& url) {
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* curl = multi ? curl_easy_init() : nullptr;
    if (!curl) {
        transport_error_ = "the web client could not start";
        outcome_.store(Outcome::ConnectionError, std::memory_order_release);
        return;
    }
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_transfer_step);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

    CURLcode code = CURLE_OK;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) code = CURLE_FAILED_INIT;
    for (int running = 1; code == CURLE_OK && running;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) code = CURLE_FAILED_INIT;
        else if (running && curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr) != CURLM_OK) code = CURLE_FAILED_INIT;
    }
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) code = message->data.result;

    Outcome outcome = Outcome::Completed;
    if (code != CURLE_OK) {
        transport_error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        outcome = Outcome::ConnectionError;
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    }
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    outcome_.store(outcome, std::memory_order_release);
}

std::string HttpClient::error() const {
    if (outcome() == Outcome::ConnectionError) return transport_error_;
    return "HTTP " + std::to_string(status_);
}

}  // namespace platform
