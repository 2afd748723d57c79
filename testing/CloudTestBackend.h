#pragma once
// A small JSON:API backend on 127.0.0.1 for the account and cloud-storage tests and for trying the
// cloud panels by hand: accounts, session tokens and stored files kept in memory, served on a port
// chosen at start by its own thread. Its answers follow the program's request and answer shapes;
// a test can make tokens expire, break uploads in the middle or replace an answer.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace testing_support {

class CloudTestBackend {
public:
    struct StoredFile {
        std::string id;
        std::string owner_id;
        std::string name;
        std::string file_name;
        std::string mime_type;
        std::string content;
        std::string created_at;
        std::string updated_at;
    };

    CloudTestBackend();
    ~CloudTestBackend();
    CloudTestBackend(const CloudTestBackend&) = delete;
    CloudTestBackend& operator=(const CloudTestBackend&) = delete;

    // "http://127.0.0.1:<port>": what the setting "base_url" takes.
    std::string base_url() const;
    int port() const { return port_; }

    // An account that can log in at once; returns its user id.
    std::string add_account(const std::string& email, const std::string& name, const std::string& password);
    // A stored file of that user; returns its media id. stamp orders the files by their dates.
    std::string add_file(const std::string& user_id, const std::string& file_name, const std::string& content,
                         const std::string& mime_type, int stamp);
    std::vector<StoredFile> files() const;
    // Every token handed out so far stops being accepted.
    void expire_tokens();
    // The next uploads are cut off after the first part of their body has arrived.
    void break_uploads(bool broken);
    // The next request to that path (below the interface version) gets this body with that status.
    void replace_next_answer(const std::string& api_path, int status, std::string body);
    // Authorization headers of every request, in order, for tests of what was sent.
    std::vector<std::string> authorizations() const;
    std::size_t request_count() const;

private:
    struct Account {
        std::string id;
        std::string email;
        std::string name;
        std::string password;
    };
    struct Answer {
        int status;
        std::string body;
    };

    void route();
    std::string next_stamp();

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::map<std::string, std::string> tokens_;  // token -> user id
    std::vector<StoredFile> files_;
    std::map<std::string, Answer> replaced_;
    std::vector<std::string> authorizations_;
    bool uploads_broken_ = false;
    int next_id_ = 1;
    int clock_ = 0;
};

}  // namespace testing_support
