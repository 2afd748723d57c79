#include "files/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <string_view>

#include "app/shared/Util.h"
#include "files/PathUtil.h"

namespace fs = std::filesystem;

namespace TOLVARFileBrowser {

namespace {

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> FileUtil::ReadText(const std::string& path) {
    std::optional<std::string> text;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return text;
    try {
        TolvarCommon::Util::LoadTextFromPath(path, [&](std::optional<std::string> read) { text = std::move(read); });
    } catch (const std::exception&) {
        text.reset();
    }
    return text;
}

bool FileUtil::WriteText(const std::string& data, const std::string& path) {
    const fs::path target(path);
    fs::path temporary = target;
    temporary += ".saving";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    static constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    const bool complete = write_all(fd, byte_order_mark) && write_all(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    std::error_code error;
    if (complete && closed) fs::rename(temporary, target, error);
    if (!complete || !closed || error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

bool FileUtil::FileOrDirectoryExists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileUtil::CreateFolder(const std::string& path) {
    std::error_code error;
    if (path.empty()) return false;
    if (fs::is_directory(path, error)) return true;
    fs::create_directories(path, error);
    return !error && fs::is_directory(path, error);
}

bool FileUtil::DeleteFile(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

bool FileUtil::Rename(const std::string& path, const std::string& newName) {
    const fs::path source(path);
    std::string name = newName;
    if (fs::path(newName).extension() != source.extension()) name += source.extension().string();
    const std::string folder = PathUtil::GetFileParentPath(path);
    if (folder.empty()) return false;
    std::error_code error;
    fs::rename(source, PathUtil::CombinePaths({folder, name}), error);
    return !error;
}

}  // namespace TOLVARFileBrowser
