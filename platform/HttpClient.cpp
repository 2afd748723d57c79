/*
 * Each request gets its own object and its own thread: get() wraps a URL for send(), which builds
 * the object and starts run() on the worker. run() drives a libcurl multi handle, while
 * append_body fills body_ and on_transfer_step publishes the counters and picks up a cancel. The
 * plain members status_, body_ and transport_error_ are written by the worker before its release
 * store to outcome_, so readers must see a final outcome before touching them. The destructor sets
 * the cancel flag, wakes the worker and joins it before freeing the multi handle.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace platform {
namespace {

void init_curl_once() {
    static std::once_flag once;
    // Has to finish before send() makes its first handle; call_once also makes a second thread
    // arriving meanwhile wait for it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl hands over the body in pieces. Any return value other than the size of the piece would
// make it fail the transfer, so the full size reports the piece as taken.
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
int HttpClient::on_transfer_step(void* self, std::int64_t expected, std::int64_t received, std::int64_t upload_total,
                                 std::int64_t uploaded) {
    auto* request = static_cast<HttpClient*>(self);
    // Relaxed order is enough, as no other data is read on the strength of these two counters.
    request->expected_.store(expected, std::memory_order_relaxed);
    request->received_.store(received, std::memory_order_relaxed);
    // The total is 0 when there is nothing to upload or its size is unknown; skipping that avoids
    // a division by zero and keeps the last share.
    if (upload_total > 0)
        request->upload_progress_.store(static_cast<float>(uploaded) / static_cast<float>(upload_total),
                                        std::memory_order_release);
    return request->cancelled_.load(std::memory_order_acquire) ? 1 : 0;
}

float HttpClient::progress() const {
    const std::int64_t expected = expected_.load(std::memory_order_relaxed);
    if (expected <= 0) return 0;
    // 300 of 1200 bytes gives 0.25. The two counters are loaded separately and may come from
    // different steps, so the share is capped at 1.
    return std::min(1.0f, static_cast<float>(received_.load(std::memory_order_relaxed)) / static_cast<float>(expected));
}

std::shared_ptr<const HttpClient> HttpClient::get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return send(std::move(request));
}

std::shared_ptr<const HttpClient> HttpClient::send(HttpRequest request) {
    init_curl_once();
    std::shared_ptr<HttpClient> client(new HttpClient());
    // The thread gets a raw pointer because a shared_ptr would keep the object alive from its own
    // worker, and dropping the last outside reference would cancel nothing. The request moves into
    // the closure, which outlives run() and the pointers libcurl holds into it.
    client->worker_ = std::thread([raw = client.get(), request = std::move(request)] { raw->run(request); });
    return client;
}

HttpClient::~HttpClient() {
    // The flag goes up before the wake-up: a worker woken first could find no cancel and go back
    // to sleep for up to wait_ms.
    cancelled_.store(true, std::memory_order_release);
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (worker_.joinable()) worker_.join();
    // Only after the join, since run() uses this handle until it returns.
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::run(const HttpRequest& request) {
    auto* multi = static_cast<CURLM*>(multi_);
    CURL* curl = multi ? curl_easy_init() : nullptr;
    if (!curl) {
        transport_error_ = "the web client could not start";
        outcome_.store(Outcome::ConnectionError, std::memory_order_release);
        return;
    }
    // Zeroed so that an empty first byte later means libcurl left no detail. It must outlive the
    // easy handle that writes to it.
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for its time-outs, which would not suit a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, request.connect_timeout_seconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, request.timeout_seconds);
    if (request.stall_timeout_seconds > 0) {
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, request.stall_timeout_seconds);
    }
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have a list of their own, so a redirect cannot lead to a file: address, for
    // instance.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, append_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body_);
    // Progress reports are off by default; without this on_transfer_step would not run and a
    // cancel would go unnoticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_transfer_step);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);

    curl_slist* headers = nullptr;
    for (const std::string& line : request.headers) headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_mime* mime = nullptr;
    // Declared out here because CURLOPT_POSTFIELDS keeps the pointer without copying, so the text
    // must last until the transfer ends.
    std::string url_encoded;
    const bool has_file = std::any_of(request.form.begin(), request.form.end(), [](const HttpFormPart& part) { return part.is_file(); });
    if (!request.body.empty()) {
        // The explicit size lets a body contain zero bytes, which would otherwise end it early.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    } else if (has_file) {
        mime = curl_mime_init(curl);
        for (const HttpFormPart& part : request.form) {
            curl_mimepart* field = curl_mime_addpart(mime);
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.value.data(), part.value.size());
            if (part.is_file()) {
                curl_mime_filename(field, part.file_name.c_str());
                curl_mime_type(field, part.content_type.c_str());
            }
        }
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (!request.form.empty()) {
        for (const HttpFormPart& part : request.form) {
            char* name = curl_easy_escape(curl, part.name.data(), static_cast<int>(part.name.size()));
            char* value = curl_easy_escape(curl, part.value.data(), static_cast<int>(part.value.size()));
            // Parts a = "x y" and b = "1&2" become "a=x%20y&b=1%262"; escaping keeps separators
            // inside a value from splitting it.
            url_encoded += (url_encoded.empty() ? "" : "&") + std::string(name ? name : "") + "=" + (value ? value : "");
            curl_free(name);
            curl_free(value);
        }
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(url_encoded.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, url_encoded.data());
    }
    // After the body: a body makes libcurl post unless another method is named.
    if (request.method != "GET" && request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // Without these options a POST with nothing to send would go out as a GET; size 0 gives it an
    // empty body.
    if (request.method == "POST" && request.body.empty() && request.form.empty()) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    }

    CURLcode code = CURLE_OK;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK) code = CURLE_FAILED_INIT;
    // running starts at 1 so that the first step happens at all. The callbacks run inside
    // curl_multi_perform on this thread, and the poll ends on network activity, after wait_ms or
    // on the destructor's wake-up.
    for (int running = 1; code == CURLE_OK && running;) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) code = CURLE_FAILED_INIT;
        else if (running && curl_multi_poll(multi, nullptr, 0, wait_ms, nullptr) != CURLM_OK) code = CURLE_FAILED_INIT;
    }
    int left = 0;
    // curl_multi_perform succeeds even when the transfer fails, so the transfer's own result comes
    // from its DONE message, read before the handle is removed.
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) code = message->data.result;

    Outcome outcome = Outcome::Completed;
    if (code != CURLE_OK) {
        transport_error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
        outcome = Outcome::ConnectionError;
    } else {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status_);
    }
    // The easy handle leaves the multi handle before it is freed, and the form and header list go
    // last because the easy handle refers to them.
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    // Must stay the last write: after it other threads may read the plain members without a lock.
    outcome_.store(outcome, std::memory_order_release);
}

std::string HttpClient::error() const {
    if (outcome() == Outcome::ConnectionError) return transport_error_;
    return "HTTP " + std::to_string(status_);
}

}  // namespace platform
