/*
 * Turns path text into absolute paths, parent folders, joined paths and file URIs by computing on
 * the text, so a path need not exist. GetURL builds on GetFullPath, and both parent functions end
 * in the same helper. Empty input gives empty text, except in GetURL, which then returns the bare
 * scheme.
 */
#include "files/PathUtil.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace TOLVARFileBrowser {

namespace {

// The absolute form without "." and ".." and without a separator at the end (the root keeps its).
fs::path trimmed_absolute(const std::string& path, std::error_code& error) {
    fs::path full = fs::absolute(path, error).lexically_normal();
    // "/a/b/" normalises with an empty file name at its end, so one step up gives "/a/b". Without
    // this, the parent of "/a/b/" would be "/a/b" itself.
    if (!full.has_filename() && full.has_relative_path()) full = full.parent_path();
    return full;
}

}  // namespace

std::string PathUtil::GetFullPath(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    const fs::path full = fs::absolute(path, error);
    return error ? std::string() : full.lexically_normal().string();
}

std::string PathUtil::CombinePaths(const std::vector<std::string>& paths) {
    fs::path result;
    for (const std::string& part : paths) result /= part;
    return result.string();
}

std::string PathUtil::GetURL(const std::string& path) {
    const std::string full = GetFullPath(path);
    std::string url = "file://";
    static constexpr char hex[] = "0123456789ABCDEF";
    // Unsigned, because isalnum needs a non-negative value and the shift must give 0 to 15 for
    // bytes above 127 too.
    for (unsigned char c : full) {
        const bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) url += static_cast<char>(c);
        else {
            url += '%';
            // A space, 0x20, becomes "%20".
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

std::string PathUtil::GetFileParentPath(const std::string& path) { return GetDirectoryParentPath(path); }

std::string PathUtil::GetDirectoryParentPath(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    const fs::path full = trimmed_absolute(path, error);
    if (error || !full.has_relative_path()) return {};
    return full.parent_path().string();
}

}  // namespace TOLVARFileBrowser
