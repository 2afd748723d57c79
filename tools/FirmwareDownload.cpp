#include "FirmwareDownload.h"

FirmwareDownload::FirmwareDownload(const std::optional<std::string>& url, Check check) : check_(std::move(check)) {
    if (url) answer_ = platform::HttpClient::get(*url);
}

std::optional<std::string> FirmwareDownload::problem() const {
    if (!answer_) return "no firmware server is set, or the board is unknown";
    if (!answer_->succeeded()) return answer_->error();
    if (answer_->body().empty()) return "the server sent an empty file";
    return check_ ? check_(answer_->body()) : std::nullopt;
}

const std::vector<std::uint8_t>& FirmwareDownload::body() const {
    static const std::vector<std::uint8_t> none;
    return answer_ ? answer_->body() : none;
}
