#pragma once
// One firmware file fetched from the firmware server for flashing: it is kept only when the
// request succeeded (a 2xx answer; libcurl refuses a body shorter than the length the server
// announced), the body is not empty and it passes the format check of its kind. Nothing is fetched
// when no address could be made (no server set, or the board or revision is unknown).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/HttpClient.h"

class FirmwareDownload {
public:
    // Nothing when the bytes are sound; otherwise what is wrong with them, for the log.
    using Check = std::function<std::optional<std::string>(std::span<const std::uint8_t>)>;

    FirmwareDownload(const std::optional<std::string>& url, Check check);

    bool done() const { return !answer_ || answer_->done(); }
    // Once done: nothing when the file is usable, otherwise why not.
    std::optional<std::string> problem() const;
    const std::vector<std::uint8_t>& body() const;

private:
    std::shared_ptr<const platform::HttpClient> answer_;
    Check check_;
};
