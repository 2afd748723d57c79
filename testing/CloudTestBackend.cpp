/*
 * Answers account, session and media requests from vectors and maps in memory, so a client can be
 * tested against real HTTP. The constructor registers the routes, binds a port and starts the
 * listening thread. From then on the route handlers run on the server's threads while a test calls
 * the public methods from its own, so both take mutex_ before touching shared state. Login puts a
 * token in tokens_, and the handlers that go through signed_in turn it back into a user id before
 * they look at accounts_ or files_. Ids come from one counter and dates from one minute clock,
 * shared by test setup and requests.
 */
#include "CloudTestBackend.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <string_view>
#include <random>

namespace testing_support {
namespace {

using nlohmann::json;
// Routes, self links and the keys of replaced_ all start with this prefix, so
// replace_next_answer("login", ...) acts on /api/v1/login.
constexpr const char* api = "/api/v1/";
constexpr const char* media_type = "application/vnd.api+json";

// dump throws on text that is not valid UTF-8, so names and messages put in a body must be UTF-8.
void send_json(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), media_type);
}

// The inner braces make one object of the three pairs. Without them the array would hold three
// two-element arrays instead of one error.
json error_list(const std::string& status, const std::string& title, const std::string& detail) {
    return {{"errors", json::array({{{"status", status}, {"title", title}, {"detail", detail}}})}};
}

std::string random_token() {
    // The generator is shared by all calls and has no lock of its own; login calls this with
    // mutex_ held.
    static std::mt19937_64 generator{std::random_device{}()};
    // Two 64-bit numbers of 16 hex digits each, plus the terminator.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return text;
}

// Form posts escape quotes and line ends in file names as %22, %0D and %0A, as browsers do.
std::string form_file_name(std::string name) {
    // Each escape is three characters long and becomes one, so the search goes on just behind the
    // character put in: a%22b.ino becomes a"b.ino. Other % sequences stay as they came.
    for (const auto& [escaped, plain] : {std::pair{"%22", "\""}, {"%0D", "\r"}, {"%0A", "\n"}})
        for (auto at = name.find(escaped); at != std::string::npos; at = name.find(escaped, at + 1)) name.replace(at, 3, plain);
    return name;
}

// A file name as an address carries it: every byte but letters, digits and "-._~" %-escaped.
std::string escaped(const std::string& name) {
    std::string out;
    // The bytes must be unsigned: isalnum is undefined for negative values, and a negative char
    // would print as more than two hex digits. A space becomes %20, and a two-byte UTF-8 letter
    // such as C3 A9 becomes %C3%A9.
    for (unsigned char c : name) {
        if (std::isalnum(c) || std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
            continue;
        }
        char code[4];
        std::snprintf(code, sizeof code, "%%%02X", c);
        out += code;
    }
    return out;
}

// A stored file's name is its file name without the extension, until a rename sets another.
std::string stem_of(const std::string& file_name) { return file_name.substr(0, file_name.rfind('.')); }

// "Location: /x" gives "/x", and a line without a colon gives an empty value. Only the first colon
// splits, so a value may hold an address with a port.
std::string header_value(const std::string& line) {
    const auto colon = line.find(':');
    std::string value = colon == std::string::npos ? "" : line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ')) value.erase(0, 1);
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    return value;
}

}  // namespace

// The routes must be in place before the thread starts to listen. Binding happens here and not in
// the thread, so port_ and base_url() are right as soon as the constructor returns.
CloudTestBackend::CloudTestBackend(Refusals refusals) : server_(std::make_unique<httplib::Server>()), refusals_(refusals) {
    route();
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

CloudTestBackend::~CloudTestBackend() {
    // An upload handler still waiting on uploads_let_go_ would keep the server from finishing, and
    // the join below would then never return.
    hold_uploads(false);
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string CloudTestBackend::base_url() const { return "http://127.0.0.1:" + std::to_string(port_); }

// Call with mutex_ held, since clock_ is shared. Minute 1505 gives 2026-01-02T01:05: day 1 + 1,
// hour 25 % 24, minute 5. Days do not carry into a next month, so clock_ has to stay below 31 *
// 1440 = 44640 for real dates.
std::string CloudTestBackend::next_stamp() {
    // One minute per change, so that every change has a later date than the one before.
    const int minutes = clock_++;
    char text[40];
    std::snprintf(text, sizeof text, "2026-01-%02dT%02d:%02d:00.000000Z", 1 + minutes / 1440, minutes / 60 % 24, minutes % 60);
    return text;
}

// Unlike a sign-up, this does not check the email for duplicates; login tries only the first
// account with a given email.
std::string CloudTestBackend::add_account(const std::string& email, const std::string& name, const std::string& password) {
    std::lock_guard lock(mutex_);
    accounts_.push_back({std::to_string(next_id_++), email, name, password});
    return accounts_.back().id;
}

std::string CloudTestBackend::add_file(const std::string& user_id, const std::string& file_name, const std::string& content,
                                       const std::string& mime_type, int stamp) {
    std::lock_guard lock(mutex_);
    // The clock is set to stamp for this one file, then goes on from the later of the two times,
    // so later changes are dated after it. With clock_ at 5, stamp 2 dates the file at minute 2
    // and leaves the clock at 5; stamp 9 moves it to 10.
    const int keep = clock_;
    clock_ = stamp;
    const std::string when = next_stamp();
    clock_ = std::max(keep, stamp + 1);
    files_.push_back({std::to_string(next_id_++), user_id, stem_of(file_name), file_name, mime_type, content, when, when});
    return files_.back().id;
}

// A copy made under the lock, so a test can look through it while requests go on changing the
// stored files.
std::vector<CloudTestBackend::StoredFile> CloudTestBackend::files() const {
    std::lock_guard lock(mutex_);
    return files_;
}

// Accounts and files stay; a client has to log in again for a new token.
void CloudTestBackend::expire_tokens() {
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

// Stays in force until it is called with false, unlike a replaced answer, which is used once.
void CloudTestBackend::break_uploads(bool broken) {
    std::lock_guard lock(mutex_);
    uploads_broken_ = broken;
}

void CloudTestBackend::hold_uploads(bool held) {
    {
        // The flag changes under the mutex so that a handler between its check and its wait cannot
        // miss the change. The lock ends before the notify, so woken handlers can take it at once.
        std::lock_guard lock(mutex_);
        uploads_held_ = held;
    }
    uploads_let_go_.notify_all();
}

void CloudTestBackend::replace_next_answer(const std::string& api_path, int status, std::string body, std::string headers) {
    std::lock_guard lock(mutex_);
    // The key is the path alone, whatever the method. A second call for the same path before the
    // first answer is used overwrites it.
    replaced_[api + api_path] = {status, std::move(body), std::move(headers)};
}

std::vector<CloudTestBackend::Received> CloudTestBackend::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t CloudTestBackend::request_count() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

void CloudTestBackend::route() {
    auto& server = *server_;
    // The library refuses a body above 64 MiB before a route handler sees it.
    server.set_payload_max_length(64 * 1024 * 1024);

    // What was sent is recorded once it has been answered, its body read.
    server.set_post_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        // The route handler has returned and released mutex_ by now, so taking it again here
        // cannot deadlock.
        std::lock_guard lock(mutex_);
        received_.push_back({request.method, request.path, request.get_header_value("Authorization"),
                             request.get_header_value("Content-Type"), request.body});
    });

    // Replaced answers come before every route.
    server.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const auto replaced = replaced_.find(request.path);
        if (replaced == replaced_.end()) return httplib::Server::HandlerResponse::Unhandled;
        response.status = replaced->second.status;
        response.set_content(replaced->second.body, media_type);
        const std::string& headers = replaced->second.headers;
        // Walks the lines split at "\r\n". The last one needs no line end: find then gives npos,
        // min turns that into the size, and start = end + 2 ends the loop. In "Location:
        // /a\r\nX-B: 1" the lines start at 0 and 14.
        for (std::size_t start = 0; start < headers.size();) {
            const std::size_t end = std::min(headers.find("\r\n", start), headers.size());
            const std::string line = headers.substr(start, end - start);
            if (const auto colon = line.find(':'); colon != std::string::npos)
                response.set_header(line.substr(0, colon), header_value(line));
            start = end + 2;
        }
        // Erased last, because headers refers into this entry. The next request to the path
        // reaches its normal route.
        replaced_.erase(replaced);
        return httplib::Server::HandlerResponse::Handled;
    });

    // The user id of the request's bearer token, or empty (and a 401 answer) without a valid one.
    auto signed_in = [this](const httplib::Request& request, httplib::Response& response) -> std::string {
        // Reads tokens_ without locking: callers already hold mutex_, which is not recursive. On
        // an empty result the answer is already written, so the caller must just return.
        const std::string header = request.get_header_value("Authorization");
        const std::string prefix = "Bearer ";
        if (header.rfind(prefix, 0) == 0) {
            const auto found = tokens_.find(header.substr(prefix.size()));
            if (found != tokens_.end()) return found->second;
        }
        // This 401 does not go through refusal_status, so an ended session gives 401 even with
        // Refusals::With200.
        send_json(response, 401, error_list("401", "Unauthenticated", "Your session has ended."));
        return {};
    };

    // Run only while answering, since base_url() needs port_, which is set after route(). Handlers
    // capture this lambda by value because they outlive route(). The address is built from
    // file_name, so a rename leaves it unchanged.
    auto media_record = [this](const StoredFile& file) {
        const std::string relative = "/storage/media/" + file.id + "/" + escaped(file.file_name);
        return json{{"type", "media"},
                    {"id", file.id},
                    {"attributes",
                     {{"name", file.name},
                      {"file_name", file.file_name},
                      {"mime_type", file.mime_type},
                      {"url", base_url() + relative},
                      {"relative_url", relative},
                      {"size", static_cast<int>(file.content.size())},
                      {"createdAt", file.created_at},
                      {"updatedAt", file.updated_at}}},
                    {"links", {{"self", base_url() + api + "media/" + file.id}}}};
    };

    server.Post(std::string(api) + "login", [this](const httplib::Request& request, httplib::Response& response) {
        // With false as the last argument, a malformed body gives a discarded value instead of an
        // exception; it is no object, so it ends in the refusal below.
        const json body = json::parse(request.body, nullptr, false);
        std::lock_guard lock(mutex_);
        for (const Account& account : accounts_) {
            if (!body.is_object() || body.value("email", "") != account.email) continue;
            // A wrong password leaves the loop for the same refusal as an unknown email, so the
            // two look alike to the client.
            if (body.value("password", "") != account.password) break;
            // Earlier tokens of the account stay valid, so one user can hold several sessions.
            const std::string token = random_token();
            tokens_[token] = account.id;
            // The user id is a number here, but text in the users and media answers.
            send_json(response, 200,
                      {{"status", "ok"},
                       {"data", {{"token", token}, {"user", {{"id", std::stoi(account.id)}, {"idp_id", "idp-" + account.id}}}}}});
            return;
        }
        send_json(response, refusal_status(401), {{"status", "nok"}, {"message", "These credentials do not match our records."}});
    });

    server.Post(std::string(api) + "logout", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const std::string header = request.get_header_value("Authorization");
        // 7 is the length of "Bearer ". erase reports how many entries it removed, so one call
        // both checks and ends the session, and a second logout with the same token is refused.
        if (header.rfind("Bearer ", 0) != 0 || tokens_.erase(header.substr(7)) == 0) {
            send_json(response, refusal_status(401), {{"status", "nok"}, {"message", "You are not logged in."}});
            return;
        }
        send_json(response, 200, {{"status", "ok"}});
    });

    server.Post(std::string(api) + "users/register", [this](const httplib::Request& request, httplib::Response& response) {
        const json body = json::parse(request.body, nullptr, false);
        json errors = json::array();
        // A missing key or an unreadable body reads as empty text. An empty post thus collects
        // errors for email, name and password, but none for the confirmation, as both passwords
        // are empty.
        auto text = [&](const char* key) { return body.is_object() ? body.value(key, "") : std::string(); };
        // Held from the duplicate check to the push_back, so two sign-ups with one email at the
        // same time cannot both pass.
        std::lock_guard lock(mutex_);
        if (text("email").find('@') == std::string::npos) errors.push_back({{"detail", "The email must be a valid email address."}});
        for (const Account& account : accounts_)
            if (account.email == text("email")) errors.push_back({{"detail", "The email has already been taken."}});
        if (text("name").empty()) errors.push_back({{"detail", "The name field is required."}});
        if (text("password").size() < 8) errors.push_back({{"detail", "The password must be at least 8 characters."}});
        if (text("password") != text("password_confirmation")) errors.push_back({{"detail", "The password confirmation does not match."}});
        if (!errors.empty()) {
            send_json(response, refusal_status(422), {{"errors", errors}});
            return;
        }
        accounts_.push_back({std::to_string(next_id_++), text("email"), text("name"), text("password")});
        // No token is handed out; the new user still has to log in.
        send_json(response, 201, {{"status", "ok"}, {"message", "Account created."}});
    });

    server.Get(std::string(api) + R"(users/(\d+))", [this, signed_in](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const std::string user = signed_in(request, response);
        if (user.empty()) return;
        for (const Account& account : accounts_) {
            // Another user's id is answered like one that does not exist.
            if (account.id != request.matches[1] || account.id != user) continue;
            send_json(response, 200,
                      {{"data",
                        {{"type", "users"},
                         {"id", account.id},
                         {"attributes",
                          {{"odoo_id", 0},
                           {"name", account.name},
                           {"display_name", account.name},
                           {"email", account.email},
                           {"roles", json::array({{{"id", 2}, {"name", "student"}, {"display_name", "Student"}}})},
                           {"createdAt", "2026-01-01T00:00:00.000000Z"},
                           {"updatedAt", "2026-01-01T00:00:00.000000Z"}}}}}});
            return;
        }
        send_json(response, refusal_status(404), error_list("404", "Not Found", "No such user."));
    });

    server.Get(std::string(api) + R"(users/(\d+)/media)", [this, signed_in, media_record](const httplib::Request& request,
                                                                                          httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const std::string user = signed_in(request, response);
        if (user.empty()) return;
        // Asking for another user's files gives 200 with an empty list, not a refusal. Files come
        // in the order they were stored, not by date.
        json data = json::array();
        for (const StoredFile& file : files_)
            if (file.owner_id == user && request.matches[1] == user) data.push_back(media_record(file));
        send_json(response, 200, {{"data", data}});
    });

    // An upload, or with a media id the new content of that file.
    server.Post(std::string(api) + R"(user-save-asset(?:/(\d+))?)", [this, signed_in, media_record](
                                                                        const httplib::Request& request, httplib::Response& response) {
        // A unique_lock, because the wait must release mutex_ while it sleeps; otherwise
        // hold_uploads(false) could never get in.
        std::unique_lock lock(mutex_);
        uploads_let_go_.wait(lock, [this] { return !uploads_held_; });
        // Checked after the wait, so tokens expired while an upload is held make it fail with 401.
        const std::string user = signed_in(request, response);
        if (user.empty()) return;
        if (uploads_broken_) {
            // Promises an answer and goes away after its first bytes.
            response.set_content_provider(1000, media_type, [](size_t, size_t, httplib::DataSink& sink) {
                // Nine of the 1000 promised bytes; returning false then aborts the answer. Nothing
                // has been stored at this point.
                sink.write("{\"data\":[", 9);
                return false;
            });
            return;
        }
        // Empty when the address carries no media id.
        const std::string replacing = request.matches[1];
        json data = json::array();
        const auto parts = request.files.equal_range("file_upload[]");
        for (auto part = parts.first; part != parts.second; ++part) {
            const auto& upload = part->second;
            // Looked up anew for each part, because the push_back below can move the elements of
            // files_ and leave an older pointer dangling.
            StoredFile* stored = nullptr;
            for (StoredFile& file : files_)
                if (!replacing.empty() && file.id == replacing && file.owner_id == user) stored = &file;
            if (!stored) {
                const std::string file_name = form_file_name(upload.filename);
                // Reached without a media id, and also when the id matches no file of this user:
                // the content then becomes a new file with its own id. updated_at is filled in
                // below, one minute after created_at.
                files_.push_back({std::to_string(next_id_++), user, stem_of(file_name), file_name, "", "", next_stamp(), ""});
                stored = &files_.back();
            }
            // Replacing changes content, type and update date; id, both names and the creation
            // date stay.
            stored->content = upload.content;
            stored->mime_type = upload.content_type;
            stored->updated_at = next_stamp();
            data.push_back(media_record(*stored));
        }
        // Empty only if no part was named "file_upload[]".
        if (data.empty()) {
            send_json(response, refusal_status(422), error_list("422", "Unprocessable", "No file was sent."));
            return;
        }
        send_json(response, 201, {{"data", data}});
    });

    // A rename comes as a form post that says it is a put.
    server.Post(std::string(api) + R"(media/(\d+))", [this, signed_in, media_record](const httplib::Request& request,
                                                                                    httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const std::string user = signed_in(request, response);
        if (user.empty()) return;
        for (StoredFile& file : files_) {
            if (file.id != request.matches[1] || file.owner_id != user) continue;
            if (request.get_param_value("_method") != "put" || request.get_param_value("name").empty()) {
                send_json(response, refusal_status(422), error_list("422", "Unprocessable", "The name field is required."));
                return;
            }
            // file_name is left alone, so the download address stays valid.
            file.name = request.get_param_value("name");
            file.updated_at = next_stamp();
            send_json(response, 200, {{"data", media_record(file)}});
            return;
        }
        send_json(response, refusal_status(404), error_list("404", "Not Found", "No such file."));
    });

    server.Delete(std::string(api) + R"(media/(\d+))", [this, signed_in](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        const std::string user = signed_in(request, response);
        if (user.empty()) return;
        for (auto file = files_.begin(); file != files_.end(); ++file) {
            if (file->id != request.matches[1] || file->owner_id != user) continue;
            // The erase invalidates the iterator, so the handler must return before the loop
            // advances it.
            files_.erase(file);
            send_json(response, 200, {{"status", "ok"}});
            return;
        }
        send_json(response, refusal_status(404), error_list("404", "Not Found", "No such file."));
    });

    // The stored content, by the address the listing gives.
    server.Get(R"(/storage/media/(\d+)/.*)", [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        for (const StoredFile& file : files_) {
            // The id alone picks the file; the name at the end of the address is not compared, and
            // no token is asked for.
            if (file.id != request.matches[1]) continue;
            response.set_content(file.content, file.mime_type.empty() ? "application/octet-stream" : file.mime_type);
            return;
        }
        response.status = 404;
    });
}

}  // namespace testing_support
