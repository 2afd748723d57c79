#include "files/ProgramFileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "files/ProgramText.h"

namespace program_files {

namespace {

program_text::LoadFailure failure(std::string phrase, std::string detail) {
    return program_text::LoadFailure{0, std::move(phrase), std::move(detail)};
}

std::string system_error_text() { return std::strerror(errno); }

constexpr std::string_view kSavingMark = ".saving-";

// The hidden file a save of that name writes first; mkstemp fills in the six X.
std::string temporary_name(const std::filesystem::path& path) {
    return "." + path.filename().string() + std::string(kSavingMark) + "XXXXXX";
}

// What a save of the same file left when the program stopped in the middle of it: nothing else
// writes these names, and only one save of a file runs at a time.
void remove_stale_temporaries(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const std::string prefix = "." + path.filename().string() + std::string(kSavingMark);
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) && it->is_regular_file(error))
            std::filesystem::remove(it->path(), error);
    }
}

}  // namespace

std::variant<std::string, program_text::LoadFailure> read_program_file(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) return failure("The file is not there.", path.string());
    if (!std::filesystem::is_regular_file(status)) return failure("The file cannot be read.", "not a regular file");
    const auto size = std::filesystem::file_size(path, error);
    if (error) return failure("The file cannot be read.", error.message());
    if (size > program_text::kLongestFile)
        return failure("The file is too large for a program.", std::to_string(size) + " bytes");
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        return failure("The file cannot be read.", path.string());
    return text;
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> replace_file(const std::filesystem::path& path, std::string_view bytes,
                                        const WriteBytes& write) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    remove_stale_temporaries(folder, path);
    std::string temporary = (folder / temporary_name(path)).string();
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return "cannot create a file in " + folder.string() + ": " + system_error_text();
    // The new file keeps the rights of the one it replaces (a new one is readable by others).
    struct stat previous {};
    ::fchmod(descriptor, ::stat(path.c_str(), &previous) == 0 ? previous.st_mode & 07777 : 0644);
    const bool written = write(descriptor, bytes) && ::fsync(descriptor) == 0;
    const std::string why = written ? std::string() : system_error_text();
    if (::close(descriptor) != 0 || !written) {
        ::unlink(temporary.c_str());
        return "cannot write " + path.string() + (why.empty() ? std::string() : ": " + why);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string rename_error = system_error_text();
        ::unlink(temporary.c_str());
        return "cannot replace " + path.string() + ": " + rename_error;
    }
    // The rename itself reaches the disk with the folder.
    const int folder_descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder_descriptor >= 0) {
        ::fsync(folder_descriptor);
        ::close(folder_descriptor);
    }
    return std::nullopt;
}

}  // namespace program_files
