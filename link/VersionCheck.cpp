/*
 * Puts two version texts in order and builds the addresses of files on the firmware server. Texts
 * are trimmed and upper-cased, then compared as dotted numbers, with plain text as the fallback.
 * An address joins a folder chosen by revision, a board name and a file name onto the server's
 * address, which is read from the setting anew on each call. Input that is missing or refused
 * comes back as an empty optional or an empty string.
 */
#include "VersionCheck.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "Manager.h"
#include "foundation/state/BoardFlags.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace version_check {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string upper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "V1.10.0" as {1, 10, 0}; nothing when a part is not a whole number.
std::optional<std::vector<unsigned long>> numbers_of(std::string text) {
    // "VS" is tried before "V": the other way round "VS1.2" would become "S1.2" and fail as a
    // number. The text must be upper case already, which compare sees to.
    if (text.rfind("VS", 0) == 0) text.erase(0, 2);
    else if (text.rfind("V", 0) == 0) text.erase(0, 1);
    std::vector<unsigned long> numbers;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        const std::string part = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Nine digits at most keep stoul in range even where unsigned long has 32 bits. "1..2",
        // "1." and an empty text each yield an empty part and are refused.
        if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }))
            return std::nullopt;
        numbers.push_back(std::stoul(part));
        if (dot == std::string::npos) return numbers;
        start = dot + 1;
    }
}

bool is_loopback_host(const std::string& address) {
    const std::string rest = address.substr(address.find("://") + 3);
    const std::string host = rest.substr(0, rest.find_first_of(":/"));
    return host == "localhost" || host.rfind("127.", 0) == 0;
}

}  // namespace

Order compare(const std::string& installed, const std::string& online) {
    const std::string a = upper(trimmed(installed));
    const std::string b = upper(trimmed(online));
    const auto x = numbers_of(a);
    const auto y = numbers_of(b);
    if (x && y) {
        const std::size_t n = std::max(x->size(), y->size());
        for (std::size_t i = 0; i < n; ++i) {
            // The shorter version is filled up with zeros, so "1.2" equals "1.2.0" and is older
            // than "1.2.1".
            const unsigned long p = i < x->size() ? (*x)[i] : 0;
            const unsigned long q = i < y->size() ? (*y)[i] : 0;
            if (p != q) return p < q ? Order::Older : Order::Newer;
        }
        return Order::Equal;
    }
    // The prefix still counts here: "V1.0B" is no number, so it is compared whole and comes out
    // newer than "V1.0".
    const int order = a.compare(b);
    return order < 0 ? Order::Older : order == 0 ? Order::Equal : Order::Newer;
}

std::optional<std::string> line_of(const std::string& file, int n) {
    std::size_t start = 0;
    for (int line = 1; start <= file.size(); ++line) {
        const std::size_t end = file.find('\n', start);
        if (line == n) {
            std::string text = trimmed(file.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (text.empty()) return std::nullopt;
            return text;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return std::nullopt;
}

std::string board_of(const BoardFlags& edition) {
    if (edition._isDorv) return "dorv";
    if (edition._isVeka) return "veka";
    if (edition._isSarvento) return "sarvento";
    return "";
}

bool server_configured() { return !trimmed(engine::Settings::get_string(SERVER_SETTING)).empty(); }

std::optional<std::string> server_address() {
    std::string address = trimmed(engine::Settings::get_string(SERVER_SETTING));
    if (address.empty()) return std::nullopt;
    if (address.find("://") == std::string::npos) address = "https://" + address;
    while (address.back() == '/') address.pop_back();
    const bool https = address.rfind("https://", 0) == 0;
    const bool local_http = address.rfind("http://", 0) == 0 && is_loopback_host(address);
    if (!https && !local_http) {
        engine::Log::error("The firmware server " + address + " is refused: only HTTPS reaches another machine");
        return std::nullopt;
    }
    return address;
}

std::optional<std::string> address_of(_hardware_revision revision, const std::string& board, bool test,
                                      const std::string& file) {
    std::string folder;
    switch (revision) {
        case _hardware_revision::ORVAN: folder = test ? "firmware_REV_A_TEST" : "firmware"; break;
        case _hardware_revision::TUSKOS: folder = test ? "firmware_REV_B_TEST" : "firmware_REV_B"; break;
        default: return std::nullopt;
    }
    // An edition without a board name ends here, before the setting is read.
    if (board.empty()) return std::nullopt;
    const auto server = server_address();
    if (!server) return std::nullopt;
    // TUSKOS, "veka" and "version" without test give "/tolvarzuzadozo/firmware_REV_B/veka/version"
    // after the server.
    return *server + "/tolvarzuzadozo/" + folder + "/" + board + "/" + file;
}

}  // namespace version_check
