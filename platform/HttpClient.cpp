#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <thread>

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

}  // namespace

std::shared_ptr<const HttpClient> HttpClient::get(const std::string& url) {
    init_curl_once();
    std::shared_ptr<HttpClient> request(new HttpClient());
    // The thread keeps the request alive, so a routine that is stopped early leaves nothing dangling.
    std::thread([request, url] { request->run(url); }).detach();
    return request;
}

void HttpClient::run(const std::string& url) {
    CURL* curl = curl_easy_init();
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
    const CURLcode code = curl_easy_perform(curl);
    Outcome outcome = Outcome::Completed;
    if (code != CURLE_OK) {
        transport_error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        outcome = Outcome::ConnectionError;
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    }
    curl_easy_cleanup(curl);
    outcome_.store(outcome, std::memory_order_release);
}

std::string HttpClient::error() const {
    if (outcome() == Outcome::ConnectionError) return transport_error_;
    return "HTTP " + std::to_string(status_);
}

}  // namespace platform
