#pragma once
// The backend's request layer: its base address and interface version (the settings "base_url"
// and "api_version_url"), the endpoint paths, and every web request as a routine that its caller
// starts on one of its own components. Requests go out as JSON:API with the session's bearer
// token when asked for; each ends either in its finish callback, with the answer text first in
// the list of values, or in its failure callback: no server set, an address refused, no
// connection or a time-out, the session ended by the backend, an error status whose answer is no
// refusal (a redirect among them: none is followed) or an answer that is not a JSON object. A
// refusal the backend words (an error list, or "status" "nok") reaches the finish callback
// whatever its status, for the caller to show.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "platform/HttpClient.h"

namespace TolvarBackend {

enum class ApiRequestID { GET = 0, POST = 1, PATCH = 2, DELETE = 3 };

struct RequestFailure {
    enum class Kind { NoServer, AddressRefused, Network, SessionEnded, Server, Malformed };
    Kind kind;
    // For the log: the transport's error or the status; never the token.
    std::string detail;
    // What the user is shown, in the current language.
    std::string message() const;
};

using Values = std::vector<std::string>;
using FinishCallback = std::function<void(Values)>;
using FailureCallback = std::function<void(const RequestFailure&)>;
using ProgressCallback = std::function<void(float)>;
using Form = std::vector<platform::HttpFormPart>;
using DownloadCallback = std::function<void(std::vector<std::uint8_t>, std::string exportPath, std::string text)>;

class Helper {
public:
    static std::string BASE_URL;
    static std::string API_VERSION_URL;
    static const std::string LOGIN_URL;
    static const std::string LOGOUT_URL;
    static const std::string USERS_URL;
    static const std::string REGISTER_URL;

    // Reads the two settings; runs once, at the first use of the layer, and again only when asked.
    static void Load_Settings();

    static std::string ConstructAPIURL(const std::string& relativeURL);
    static std::string ConstructBaseURL(const std::string& relativeURL);
    // Why a request to url may not go out (a phrase name), or nullopt when it may: nothing is
    // sent while no server is set, and a host other than this machine only over HTTPS.
    static std::optional<RequestFailure> Refusal(const std::string& url);
    // A request to url with the layer's time-outs, following no redirect: what the rule above
    // let through is the only address anything is sent to.
    static platform::HttpRequest Request(std::string url);

    static engine::Routine ApiRequest(ApiRequestID requestID, std::string url, FinishCallback callbackOnFinish,
                                      Values passData, bool auth, std::string postData,
                                      std::optional<std::vector<std::string>> getData, FailureCallback callbackOnFailure);
    // A form post with the session's token; callbackOnProgress (may be empty) hears the upload's
    // progress from 0 to 1 once a frame from the second frame on.
    static engine::Routine ApiRequestForm(Form form, std::string uploadURL, FinishCallback callbackOnFinish, Values passData,
                                          ProgressCallback callbackOnProgress, FailureCallback callbackOnFailure);
    // Fetches a stored file; the token goes only to addresses of the backend itself.
    static engine::Routine DownloadFile(std::string url, std::string exportPath, DownloadCallback callbackOnFinish,
                                        FailureCallback callbackOnFailure);
    // The address of a GET with its query parts, the suffix escaped as a URI.
    static std::string WithQuery(const std::string& url, const std::vector<std::string>& getData);
    // The address with what an address cannot carry (blanks, letters beyond ASCII) %-escaped.
    static std::string Escaped(const std::string& url);
    // The address without zero-width spaces, raw or escaped.
    static std::string WithoutZeroWidthSpaces(std::string url);
};

}  // namespace TolvarBackend
