#pragma once
// A mail server on 127.0.0.1 for tests of the problem report: Debian's aiosmtpd run by
// /usr/bin/python3 (smtp_test_server.py), with a certificate for 127.0.0.1 made when it starts.
// It requires STARTTLS and sign-in as the one user given, and keeps each mail it takes, decoded.
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace testing_support {

class SmtpTestServer {
public:
    SmtpTestServer(std::filesystem::path folder, std::string user, std::string password);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    bool started() const { return port_ != 0; }
    int port() const { return port_; }
    // The certificate a client must trust to reach it.
    std::filesystem::path certificate() const { return folder_ / "cert.pem"; }
    // The JSON record of the n-th mail taken (1 the first), once it is there; nothing when it did
    // not come within 20 s of real time.
    std::optional<std::string> mail(int n) const;
    // Whether an n-th mail has come by now.
    bool has_mail(int n) const;

private:
    std::filesystem::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
