#pragma once
// The session kept by "remember me": token and ids in a file beside the settings that only the
// user may read or write (mode 0600), so the next start can go on with it. The settings never
// hold the token; a logout, the next login, or a session the backend refuses, removes the file.
#include <filesystem>
#include <optional>
#include <string>

struct KeptSession {
    std::string token;
    std::string user_id;
    std::string idp_id;
};

class SessionFile {
public:
    static std::filesystem::path Path();
    // false (and a log line without the token) when it cannot be written.
    static bool Write(const KeptSession& session);
    static std::optional<KeptSession> Read();
    static void Remove();
};
