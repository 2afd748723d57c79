/*
 * Reads, writes, creates, deletes and renames files, mostly through std::filesystem calls that
 * fill an error_code instead of throwing. Reading uses a loader whose exceptions are caught here,
 * and writing goes through program_files::replace_file. No state is kept between calls.
 */
#include "files/FileUtil.h"

#include <exception>
#include <filesystem>

#include "foundation/state/Util.h"
#include "files/PathUtil.h"
#include "files/ProgramFileIO.h"
#include "files/ProgramText.h"

namespace fs = std::filesystem;

namespace TOLVARFileBrowser {

std::optional<std::string> FileUtil::ReadText(const std::string& path) {
    std::optional<std::string> text;
    std::error_code error;
    // A folder or a missing path stops here and gives nothing.
    if (!fs::is_regular_file(path, error)) return text;
    try {
        TolvarCommon::Util::LoadTextFromPath(path, [&](std::optional<std::string> read) { text = std::move(read); });
    } catch (const std::exception&) {
        // Drops text the callback may have delivered before the exception.
        text.reset();
    }
    return text;
}

bool FileUtil::WriteText(const std::string& data, const std::string& path) {
    std::string bytes(program_text::kByteOrderMark);
    bytes += data;
    // replace_file's result tests true on failure, hence the negation.
    return !program_files::replace_file(path, bytes);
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
    // For "a.txt", the new name "b" becomes "b.txt", "b.txt" stays, and "v1.2" becomes "v1.2.txt"
    // because ".2" counts as an extension.
    if (fs::path(newName).extension() != source.extension()) name += source.extension().string();
    const std::string folder = PathUtil::GetFileParentPath(path);
    if (folder.empty()) return false;
    std::error_code error;
    fs::rename(source, PathUtil::CombinePaths({folder, name}), error);
    return !error;
}

}  // namespace TOLVARFileBrowser
