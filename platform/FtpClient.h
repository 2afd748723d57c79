#pragma once
// A blocking FTP client over TLS (explicit FTPS) on libcurl, for a worker thread: upload, a name
// listing of a folder, download and delete. The control and the data connections are encrypted and
// the server's certificate is checked (against the system's authorities, or the file given), so
// the account's password never crosses the network in the clear. Failures throw FtpError; the
// password is never part of a message.
#include <filesystem>
#include <string>
#include <vector>

#include "IoError.h"

namespace platform {

// A failed transfer, with what failed, so the user can be told what to mend.
class FtpError : public IoError {
public:
    enum class Kind {
        Unreachable,    // no server answered at the address
        SignInRefused,  // the server refused the account's name or password
        NotTrusted,     // the server's certificate was refused, or it offers no encryption
        Refused,        // the server answered, and refused the transfer
    };
    FtpError(const std::string& what, Kind kind) : IoError(what), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class FtpClient {
public:
    struct Account {
        // "host" or "host:port".
        std::string server;
        std::string user;
        std::string password;
        // Certificate authorities to trust instead of the system's; empty: the system's.
        std::filesystem::path ca_file;
    };

    explicit FtpClient(Account account) : account_(std::move(account)) {}

    // remote paths start with "/".
    void upload(const std::string& remote, const std::filesystem::path& local) const;
    std::vector<std::string> list_names(const std::string& folder) const;
    // Writes the file only when it arrived whole; false otherwise (nothing is left behind).
    bool download(const std::string& remote, const std::filesystem::path& local) const;
    void remove(const std::string& remote) const;

private:
    std::string url(const std::string& path) const;

    Account account_;
};

}  // namespace platform
