#pragma once
// A small JSON:API backend on 127.0.0.1 for the account and cloud-storage tests and for trying the
// cloud panels by hand: accounts, session tokens and stored files kept in memory, served on a port
// chosen at start by its own thread. It answers in the shapes the backend's interface allows:
// refusals worded in the body ("status" "nok" with a message, or an error list) with a 4xx status
// or with 200, a stored file's name apart from its stored file name (a rename changes the name
// only). A test can make tokens expire, break uploads in the middle or replace an answer, and
// reads back every request it received.
#include <condition_variable>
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

    // How refusals come (a wrong password, a sign-up it will not take, a logout of a session it
    // does not know): with a 4xx status (401, 422), or with 200 and the refusal in the body alone.
    enum class Refusals { With4xx, With200 };

    struct Received {
        std::string method;
        std::string path;
        std::string authorization;
        std::string content_type;
        std::string body;
    };

    explicit CloudTestBackend(Refusals refusals = Refusals::With4xx);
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
    // Uploads are received whole and then answered only once they are let go again, so a test
    // sees the upload in progress.
    void hold_uploads(bool held);
    // The next request to that path (below the interface version) gets this body with that
    // status, and the header lines given ("Location: ...\r\n").
    void replace_next_answer(const std::string& api_path, int status, std::string body, std::string headers = "");
    // Every request answered, in the order of the answers, for tests of what was sent (the body of
    // one given a replaced answer is not read).
    std::vector<Received> received() const;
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
        std::string headers;
    };

    void route();
    std::string next_stamp();
    // The status a refusal comes with: the 4xx given, or 200.
    int refusal_status(int status) const { return refusals_ == Refusals::With4xx ? status : 200; }

    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::map<std::string, std::string> tokens_;  // token -> user id
    std::vector<StoredFile> files_;
    std::map<std::string, Answer> replaced_;
    std::vector<Received> received_;
    Refusals refusals_;
    bool uploads_broken_ = false;
    bool uploads_held_ = false;
    std::condition_variable uploads_let_go_;
    int next_id_ = 1;
    int clock_ = 0;
};

}  // namespace testing_support
