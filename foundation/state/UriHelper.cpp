/*
 * Matches the address against one regular expression and returns what follows the last slash of
 * its path; a path that is empty or ends in a slash gives an empty name.
 */
#include "foundation/state/UriHelper.h"

#include <regex>
#include <stdexcept>

std::string UriHelper::GetFileName(const std::string& url) {
    // scheme "://" authority path [? query] [# fragment]
    static const std::regex absolute(R"(^([A-Za-z][A-Za-z0-9+.\-]*)://([^/?#]+)([^?#]*)(\?[^#]*)?(#.*)?$)");
    std::smatch parts;
    if (!std::regex_match(url, parts, absolute)) throw std::invalid_argument("Not an absolute address: " + url);
    const std::string path = parts[3].str();
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
