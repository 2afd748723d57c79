#include "platform/SmtpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/CurlSignIn.h"

namespace platform {
namespace {

void init_curl_once() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string base64(const std::string& data, std::size_t line_length) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const auto byte = [&](std::size_t k) { return k < data.size() ? static_cast<unsigned char>(data[k]) : 0u; };
        const unsigned value = byte(i) << 16 | byte(i + 1) << 8 | byte(i + 2);
        const std::size_t present = std::min<std::size_t>(3, data.size() - i);
        for (std::size_t k = 0; k < 4; ++k) out += k <= present ? alphabet[(value >> (18 - 6 * k)) & 63] : '=';
        column += 4;
        if (line_length && column >= line_length) {
            out += "\r\n";
            column = 0;
        }
    }
    if (line_length && column) out += "\r\n";
    return out;
}

std::string one_line(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return text;
}

// A header's text: as it is when plain ASCII, else as an encoded word.
std::string header_text(const std::string& text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 32 && c < 127; });
    return plain ? text : "=?UTF-8?B?" + base64(text, 0) + "?=";
}

struct Upload {
    const std::string* payload;
    std::size_t sent = 0;
};

size_t read_payload(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const std::size_t n = std::min(size * count, upload->payload->size() - upload->sent);
    std::memcpy(buffer, upload->payload->data() + upload->sent, n);
    upload->sent += n;
    return n;
}

int abort_when_cancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(cancelled)->load(std::memory_order_acquire) ? 1 : 0;
}

}  // namespace

std::string SmtpClient::compose(const MailMessage& message) {
    char date[64];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(date, sizeof date, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    std::string to;
    for (const std::string& address : message.to) to += (to.empty() ? "" : ", ") + one_line(address);
    return "Date: " + std::string(date) + "\r\n" + "From: " + one_line(message.from) + "\r\n" + "To: " + to + "\r\n" +
           "Subject: " + header_text(one_line(message.subject)) + "\r\n" + "MIME-Version: 1.0\r\n" +
           "Content-Type: text/html; charset=UTF-8\r\n" + "Content-Transfer-Encoding: base64\r\n\r\n" +
           base64(message.html_body, 76);
}

std::shared_ptr<const SmtpClient> SmtpClient::send(const MailServer& server, const MailMessage& message, long timeout_seconds) {
    init_curl_once();
    std::shared_ptr<SmtpClient> mail(new SmtpClient());
    mail->worker_ = std::thread([raw = mail.get(), server, to = message.to, from = message.from, payload = compose(message),
                                 timeout_seconds]() mutable {
        raw->run(std::move(server), std::move(to), std::move(from), std::move(payload), timeout_seconds);
    });
    return mail;
}

SmtpClient::~SmtpClient() {
    cancelled_.store(true, std::memory_order_release);
    if (worker_.joinable()) worker_.join();
}

void SmtpClient::run(MailServer server, std::vector<std::string> recipients, std::string from, std::string payload,
                     long timeout_seconds) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        error_ = "the mail client could not start";
        done_.store(true, std::memory_order_release);
        return;
    }
    const bool smtps = server.port == 465;
    const std::string url = (smtps ? "smtps://" : "smtp://") + server.host + ":" + std::to_string(server.port);
    curl_slist* rcpt = nullptr;
    for (const std::string& address : recipients) rcpt = curl_slist_append(rcpt, address.c_str());
    Upload upload{&payload};
    char error_buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    require_tls_sign_in(curl, server.user, server.password, server.certificate_file);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, read_payload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(timeout_seconds, 15L));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeout_seconds);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abort_when_cancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancelled_);
    const CURLcode code = curl_easy_perform(curl);
    succeeded_ = code == CURLE_OK;
    if (!succeeded_) error_ = error_buffer[0] ? error_buffer : curl_easy_strerror(code);
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    // The password leaves memory with the send.
    std::fill(server.password.begin(), server.password.end(), '\0');
    done_.store(true, std::memory_order_release);
}

}  // namespace platform
