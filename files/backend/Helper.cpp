/*
 * Builds backend requests, sends them and sorts their answers into finish and failure callbacks.
 * ApiRequest, ApiRequestForm and DownloadFile prepare address and headers, then hand over to send,
 * which applies the address rule, waits frame by frame and deals with lost connections and ended
 * sessions. What remains goes to an answer handler: judge for the JSON requests, a lambda for
 * downloads. The base address and version path are shared static state, read from the settings at
 * first use; the token is fetched from UserInfo for each request.
 */
#include "files/backend/Helper.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "files/backend/EventManager.h"
#include "files/backend/JsonText.h"
#include "files/backend/SessionFile.h"
#include "files/backend/UserInfo.h"

namespace TolvarBackend {
namespace {

constexpr const char* media_type = "application/vnd.api+json";

bool settings_loaded = false;

void ensure_settings() {
    if (!settings_loaded) Helper::Load_Settings();
}

// host of "scheme://host[:port]/...", lower-case, brackets kept for IPv6.
std::string host_of(const std::string& url, std::size_t after_scheme) {
    std::size_t end = url.find_first_of("/?#", after_scheme);
    std::string authority = url.substr(after_scheme, end == std::string::npos ? std::string::npos : end - after_scheme);
    // User information ends at the last "@", so "localhost@other:80" gives "other" and not
    // "localhost".
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // The colons inside an IPv6 literal do not start a port: "[::1]:8080" gives "[::1]". Without
    // the closing bracket npos + 1 wraps to 0, and the empty host that results is no loopback
    // address.
    if (!authority.empty() && authority[0] == '[') return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

// localhost, [::1] or a dotted address of 127.0.0.0/8 (not a name that merely begins with "127.").
bool is_loopback(const std::string& host) {
    if (host == "localhost" || host == "[::1]") return true;
    int parts = 0;
    for (std::size_t start = 0; start <= host.size(); ++parts) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string part = host.substr(start, end - start);
        // The length is tested before stoi, so the number fits an int. "1270" fails by its length,
        // "256" by its value, and the empty part after a trailing dot fails as well.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos || std::stoi(part) > 255)
            return false;
        start = end + 1;
    }
    // Short forms such as "127.1" have fewer than four parts and do not count as loopback.
    return parts == 4 && host.rfind("127.", 0) == 0;
}

bool starts_with(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

std::vector<std::string> json_headers(bool auth) {
    std::vector<std::string> headers{std::string("Accept: ") + media_type, std::string("Content-Type: ") + media_type};
    const std::string token = UserInfo::current_token();
    // With no token stored, the request goes out without this header even when auth is asked for.
    if (auth && !token.empty()) headers.push_back("Authorization: Bearer " + token);
    return headers;
}

// The session the backend no longer accepts ends here too.
void end_refused_session() {
    // An empty token means there is no session to end, so no event is raised. The event comes
    // last, after the session has been cleared and its file removed, so listeners do not run in a
    // half-ended state.
    if (UserInfo::instance && !UserInfo::instance->token.empty()) {
        UserInfo::instance->clear_session();
        SessionFile::Remove();
        EventManager::Raise_OnSessionExpired();
    }
}

// Sends the request and waits for it; on_answer gets the finished client, or on_failure the reason.
engine::Routine send(platform::HttpRequest request, bool authorised, ProgressCallback progress,
                     std::function<void(const platform::HttpClient&)> on_answer, FailureCallback on_failure) {
    // The three request routines all pass through here, so the address rule is applied in one
    // place before anything is sent. The parameters are taken by value because the coroutine still
    // needs them after it has been suspended.
    if (auto refusal = Helper::Refusal(request.url)) {
        engine::Log::warning("Backend request not sent: " + refusal->detail);
        if (on_failure) on_failure(*refusal);
        co_return;
    }
    auto client = platform::HttpClient::send(std::move(request));
    co_await engine::next_frame();
    while (true) {
        // Read before the progress is reported, so a finished request still gives one last
        // progress call before the loop ends.
        const bool finished = client->done();
        if (progress) progress(client->upload_progress());
        if (finished) break;
        co_await engine::next_frame();
    }
    if (client->outcome() == platform::HttpClient::Outcome::ConnectionError) {
        engine::Log::warning("NetworkError: " + client->error());
        if (on_failure) on_failure({RequestFailure::Kind::Network, client->error()});
        co_return;
    }
    // A 401 to a request that was not authorised says nothing about the session, so it goes on to
    // on_answer like other statuses.
    if (client->status() == 401 && authorised) {
        engine::Log::warning("The backend ended the session (HTTP 401)");
        end_refused_session();
        if (on_failure) on_failure({RequestFailure::Kind::SessionEnded, "HTTP 401"});
        co_return;
    }
    on_answer(*client);
}

// A refusal worded by the backend, which the caller shows whatever the status came with: an
// error list, or "status" "nok" with its message.
bool is_refusal(const nlohmann::json& document) { return json_has_errors(document) || json_text(document, "status") == "nok"; }

// The result convention: the answer text first, the caller's values after it. An answer that is
// not a JSON object, and an error status whose answer is no refusal, are failures.
std::function<void(const platform::HttpClient&)> judge(FinishCallback finish, Values passData, FailureCallback on_failure) {
    return [finish = std::move(finish), passData = std::move(passData), on_failure](const platform::HttpClient& client) {
        std::string text = client.body_text();
        // With exceptions turned off, unreadable text parses to a discarded value, which is not an
        // object and so fails the test below.
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        const bool is_object = document.is_object();
        const bool status_ok = client.status() >= 200 && client.status() < 300;
        // Status 422 with a filled error list goes to finish. Status 500 with "{}" is a Server
        // failure, and so is 500 with an HTML page, because the status is what picks the kind.
        // Status 200 with "[]" is Malformed.
        if (!is_object || (!status_ok && !is_refusal(document))) {
            const RequestFailure failure{status_ok ? RequestFailure::Kind::Malformed : RequestFailure::Kind::Server,
                                         "HTTP " + std::to_string(client.status())};
            engine::Log::warning("Backend answer refused: " + failure.detail + (is_object ? "" : ", not a JSON object"));
            if (on_failure) on_failure(failure);
            return;
        }
        // passData {"a", "b"} reaches finish as {text, "a", "b"}. It is copied because captures
        // are const inside this lambda.
        Values values = passData;
        values.insert(values.begin(), std::move(text));
        if (finish) finish(std::move(values));
    };
}

std::string uri_escaped(const std::string& text) {
    // Characters with a role in a URI are kept, "%" among them, so that text already escaped is
    // not escaped twice: "a b%20c" becomes "a%20b%20c".
    static const std::string keep = "-_.~!*'();:@&=+$,/?#[]%";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            static const char* digits = "0123456789ABCDEF";
            // The high four bits of the byte give the first digit and the low four the second, so
            // byte 0xE2 becomes "%E2".
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace

// This and the version path are empty until Load_Settings has run, so ensure_settings has to come
// before any read of them.
std::string Helper::BASE_URL;
std::string Helper::API_VERSION_URL;
const std::string Helper::LOGIN_URL = "login";
const std::string Helper::LOGOUT_URL = "logout";
const std::string Helper::USERS_URL = "users/";
const std::string Helper::REGISTER_URL = "users/register";

std::string RequestFailure::message() const {
    switch (kind) {
        case Kind::NoServer: return PhraseStore::instance().text("Cloud_No_Server", "No cloud server is set.");
        case Kind::AddressRefused:
            return PhraseStore::instance().text("Cloud_Address_Refused", "The cloud server must be reached over HTTPS.");
        case Kind::Network:
            return PhraseStore::instance().text("Cloud_Network_Error", "The cloud server could not be reached. Check the connection and try again.");
        case Kind::SessionEnded:
            return PhraseStore::instance().text("Cloud_Session_Ended", "Your session has ended. Please log in again.");
        case Kind::Server: return PhraseStore::instance().text("Cloud_Server_Error", "The cloud server could not do that. Try again later.");
        case Kind::Malformed:
            return PhraseStore::instance().text("Cloud_Malformed_Answer", "The cloud server sent an answer this program cannot read.");
    }
    return {};
}

void Helper::Load_Settings() {
    settings_loaded = true;
    BASE_URL = engine::Settings::get_string("base_url", "");
    API_VERSION_URL = engine::Settings::get_string("api_version_url", "/api/v1/");
}

std::string Helper::ConstructAPIURL(const std::string& relativeURL) {
    ensure_settings();
    // The parts are joined as they stand, with no slash added: under the default version path,
    // "login" becomes the base address followed by "/api/v1/login".
    return BASE_URL + API_VERSION_URL + relativeURL;
}

std::string Helper::ConstructBaseURL(const std::string& relativeURL) {
    ensure_settings();
    // No slash is put between the two, so relativeURL brings its own when the base address ends
    // without one.
    return BASE_URL + relativeURL;
}

platform::HttpRequest Helper::Request(std::string url) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.connect_timeout_seconds = 10;
    request.stall_timeout_seconds = 30;
    request.timeout_seconds = 300;
    // The address rule was kept for this address only: a redirect could take the password or the
    // token anywhere, also to plain http on another host.
    request.follow_redirects = false;
    return request;
}

std::optional<RequestFailure> Helper::Refusal(const std::string& url) {
    ensure_settings();
    // Tested first, so even a complete HTTPS address is refused while no server is set.
    if (BASE_URL.empty()) return RequestFailure{RequestFailure::Kind::NoServer, "no cloud server is set"};
    if (starts_with(url, "https://")) return std::nullopt;
    if (starts_with(url, "http://") && is_loopback(host_of(url, 7))) return std::nullopt;
    return RequestFailure{RequestFailure::Kind::AddressRefused, "only HTTPS reaches a host other than this machine"};
}

std::string Helper::WithoutZeroWidthSpaces(std::string url) {
    // Both spellings are needed because WithQuery has already turned a raw mark in the query into
    // its escaped form. The search resumes where the last mark was cut out, so neighbouring marks
    // go too.
    for (const std::string mark : {std::string("%E2%80%8B"), std::string("\xE2\x80\x8B")})
        for (auto at = url.find(mark); at != std::string::npos; at = url.find(mark, at)) url.erase(at, mark.size());
    return url;
}

std::string Helper::Escaped(const std::string& url) { return uri_escaped(url); }

std::string Helper::WithQuery(const std::string& url, const std::vector<std::string>& getData) {
    std::string suffix;
    // {"a=1", "b=2 3"} becomes "?a=1&b=2%203" after the escaping. The first part always gets "?",
    // so url must not carry a query yet; "&" or "#" inside a value must arrive escaped, since
    // uri_escaped leaves them alone.
    for (const std::string& part : getData) suffix += (suffix.empty() ? "?" : "&") + part;
    return url + uri_escaped(suffix);
}

engine::Routine Helper::ApiRequest(ApiRequestID requestID, std::string url, FinishCallback callbackOnFinish, Values passData,
                                   bool auth, std::string postData, std::optional<std::vector<std::string>> getData,
                                   FailureCallback callbackOnFailure) {
    static const char* const methods[] = {"GET", "POST", "PATCH", "DELETE"};
    // getData counts for GET alone; the other methods ignore it.
    if (requestID == ApiRequestID::GET && getData) url = WithQuery(url, *getData);
    platform::HttpRequest request = Request(WithoutZeroWidthSpaces(std::move(url)));
    // The enum value is the index, so the order of the array must follow ApiRequestID.
    request.method = methods[static_cast<int>(requestID)];
    request.headers = json_headers(auth);
    // A POST without a body of its own carries the text "POST" (the logout), as the backend expects.
    request.body = requestID == ApiRequestID::POST && postData.empty() ? "POST" : std::move(postData);
    // callbackOnFailure is handed over twice: send calls it when the request was refused, got no
    // connection or ended the session, judge when the answer is unusable. send returns before
    // judge in its own cases, so one failure is reported once.
    co_await send(std::move(request), auth, {}, judge(std::move(callbackOnFinish), std::move(passData), callbackOnFailure),
                  callbackOnFailure);
}

engine::Routine Helper::ApiRequestForm(Form form, std::string uploadURL, FinishCallback callbackOnFinish, Values passData,
                                       ProgressCallback callbackOnProgress, FailureCallback callbackOnFailure) {
    platform::HttpRequest request = Request(WithoutZeroWidthSpaces(std::move(uploadURL)));
    request.method = "POST";
    // json_headers is not used here, because it would declare the body as JSON while this one is a
    // form.
    request.headers = {std::string("Accept: ") + media_type};
    const std::string token = UserInfo::current_token();
    if (!token.empty()) request.headers.push_back("Authorization: Bearer " + token);
    request.form = std::move(form);
    // The request counts as authorised even without a token: a 401 is then still reported as
    // SessionEnded, although there is no session to clear.
    co_await send(std::move(request), true, std::move(callbackOnProgress),
                  judge(std::move(callbackOnFinish), std::move(passData), callbackOnFailure), callbackOnFailure);
}

engine::Routine Helper::DownloadFile(std::string url, std::string exportPath, DownloadCallback callbackOnFinish,
                                     FailureCallback callbackOnFailure) {
    // BASE_URL is read directly below, and a complete address does not pass through
    // ConstructBaseURL, which would otherwise load the settings.
    ensure_settings();
    // A stored file's address may name it with blanks or other letters an address cannot carry.
    platform::HttpRequest request =
        Request(uri_escaped(starts_with(url, "http://") || starts_with(url, "https://") ? url : ConstructBaseURL(url)));
    request.headers = {std::string("Accept: ") + media_type};
    // The added slash makes the match stop at the end of the base address, so a longer host name
    // that merely begins with the same text gets no token. The flag also goes to send, so that a
    // 401 from another host leaves the session alone.
    const bool ours = !BASE_URL.empty() && starts_with(request.url, BASE_URL + "/");
    const std::string token = UserInfo::current_token();
    if (ours && !token.empty()) request.headers.push_back("Authorization: Bearer " + token);
    co_await send(
        std::move(request), ours, {},
        [callbackOnFinish, exportPath, callbackOnFailure](const platform::HttpClient& client) {
            // A stored file need not be JSON, so judge is not used and the client's own verdict
            // decides.
            if (!client.succeeded()) {
                engine::Log::warning("Download failed: " + client.error());
                if (callbackOnFailure) callbackOnFailure({RequestFailure::Kind::Server, client.error()});
                return;
            }
            // Nothing is written to disk here: exportPath is handed on unchanged, with the body
            // once as bytes and once as text.
            if (callbackOnFinish) callbackOnFinish(client.body(), exportPath, client.body_text());
        },
        callbackOnFailure);
}

}  // namespace TolvarBackend
