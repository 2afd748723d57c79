/*
 * Keeps the login session in a JSON file beside the settings file. Write fills a temporary file
 * and renames it over the real one, so a failed attempt leaves the earlier session in place. Read
 * checks the file's kind, mode and owner before parsing it, and removes one that does not pass.
 * Remove ignores errors, so it may be called when there is no file.
 */
#include "files/backend/SessionFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "files/backend/JsonText.h"

std::filesystem::path SessionFile::Path() { return engine::Settings::file_path().parent_path() / "session.json"; }

bool SessionFile::Write(const KeptSession& session) {
    const std::filesystem::path path = Path();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    const std::string text = nlohmann::json{{"token", session.token}, {"user_id", session.user_id}, {"idp_id", session.idp_id}}.dump();
    // Made with its mode from the start, so the token is never readable by others, not even briefly.
    const std::filesystem::path temporary = path.string() + ".tmp";
    // O_NOFOLLOW makes the open fail when a symbolic link stands in the temporary file's place.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    // open applies 0600 only to a file it creates, so fchmod covers a leftover one with another
    // mode. A short write counts as a failure, and fsync comes before the rename so that the final
    // name is not given to data still unflushed.
    bool written = fd >= 0 && ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                   ::fsync(fd) == 0;
    // close stands first in the expression, so the descriptor is closed after a failed step too.
    if (fd >= 0) written = ::close(fd) == 0 && written;
    written = written && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        engine::Log::warning("The kept session could not be written to " + path.string());
        std::filesystem::remove(temporary, ignored);
    }
    return written;
}

std::optional<KeptSession> SessionFile::Read() {
    const std::filesystem::path path = Path();
    struct stat info {};
    // lstat describes a link itself and not its target, so a link fails the regular-file test
    // below.
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    // A file others could read or change is not trusted, and goes.
    if (!S_ISREG(info.st_mode) || (info.st_mode & 077) != 0 || info.st_uid != ::getuid()) {
        engine::Log::warning("The kept session file had the wrong kind or mode and was removed");
        Remove();
        return std::nullopt;
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
    KeptSession session{json_text(document, "token"), json_text(document, "user_id"), json_text(document, "idp_id")};
    // Unreadable JSON ends here too, because json_text gives empty texts for it. An empty idp_id
    // is accepted.
    if (session.token.empty() || session.user_id.empty()) return std::nullopt;
    return session;
}

void SessionFile::Remove() {
    std::error_code ignored;
    std::filesystem::remove(Path(), ignored);
}
