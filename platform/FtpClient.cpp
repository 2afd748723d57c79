/*
 * Moves files to and from an FTP server, with a new libcurl handle for each operation. Each public
 * method sets what is special to it, such as a callback or a command, and then calls perform,
 * which adds the address, sign-in, encryption and time limits, runs the transfer and turns a
 * libcurl failure into an FtpError. Objects whose address is given to the handle must live until
 * perform returns.
 */
#include "FtpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "CurlSignIn.h"
#include "IoError.h"

namespace platform {

namespace {

// libcurl keeps a pointer to error once perform has set it, so an Easy must stay where it is
// during the transfer.
struct Easy {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t append(char* data, std::size_t size, std::size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    // libcurl takes any other count than the one it passed as a write error and aborts the
    // transfer.
    return size * count;
}

std::size_t read_from(char* buffer, std::size_t size, std::size_t count, void* in) {
    auto& file = *static_cast<std::ifstream*>(in);
    file.read(buffer, static_cast<std::streamsize>(size * count));
    // The last read comes up short and sets the stream's fail state, but gcount is still right. A
    // 20000-byte file read through a 16384-byte buffer gives 16384, then 3616, then 0, which ends
    // the upload.
    return static_cast<std::size_t>(file.gcount());
}

FtpError::Kind kind_of(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_OPERATION_TIMEDOUT: return FtpError::Kind::Unreachable;
        case CURLE_LOGIN_DENIED: return FtpError::Kind::SignInRefused;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_USE_SSL_FAILED: return FtpError::Kind::NotTrusted;
        // Everything not named above lands here, including a missing remote file or a denied
        // upload.
        default: return FtpError::Kind::Refused;
    }
}

// One transfer on a fresh connection: TLS required on control and data, the certificate checked.
void perform(Easy& easy, const FtpClient::Account& account, const std::string& url, const char* what) {
    CURL* curl = easy.handle.get();
    if (!curl) throw IoError(std::string(what) + ": no transfer handle");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    require_tls_sign_in(curl, account.user, account.password, account.ca_file.string());
    // An upload into a folder that does not exist fails instead of creating it.
    curl_easy_setopt(curl, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR_NONE));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 15L);
    // Limits the whole transfer, not just a silent stretch, so a large file on a slow line fails
    // after 120 seconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 120L);
    // Without this libcurl may use signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, easy.error);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        throw FtpError(std::string(what) + " " + url + ": " + (easy.error[0] ? easy.error : curl_easy_strerror(result)),
                       kind_of(result));
}

}  // namespace

std::string FtpClient::url(const std::string& path) const { return "ftp://" + account_.server + path; }

void FtpClient::upload(const std::string& remote, const std::filesystem::path& local) const {
    // Opened before any connection is made, so an unreadable local file throws without the server
    // being contacted.
    std::ifstream file(local, std::ios::binary);
    if (!file) throw IoError("Cannot read " + local.string());
    Easy easy;
    curl_easy_setopt(easy.handle.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy.handle.get(), CURLOPT_READFUNCTION, &read_from);
    curl_easy_setopt(easy.handle.get(), CURLOPT_READDATA, &file);
    perform(easy, account_, url(remote), "Upload");
}

std::vector<std::string> FtpClient::list_names(const std::string& folder) const {
    std::string listing;
    Easy easy;
    curl_easy_setopt(easy.handle.get(), CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(easy.handle.get(), CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(easy.handle.get(), CURLOPT_WRITEDATA, &listing);
    // The final "/" makes libcurl treat the path as a folder to list rather than a file to fetch.
    perform(easy, account_, url(folder.ends_with("/") ? folder : folder + "/"), "Listing");
    std::vector<std::string> names;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // Lines may end in CR LF and getline removes only the LF. "/logs/a.txt\r" becomes
        // "/logs/a.txt" here and "a.txt" below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Some servers list full paths; the name is what follows the last "/".
        if (const auto slash = line.rfind('/'); slash != std::string::npos) line = line.substr(slash + 1);
        if (!line.empty()) names.push_back(line);
    }
    return names;
}

bool FtpClient::download(const std::string& remote, const std::filesystem::path& local) const {
    std::string content;
    Easy easy;
    curl_easy_setopt(easy.handle.get(), CURLOPT_WRITEFUNCTION, &append);
    curl_easy_setopt(easy.handle.get(), CURLOPT_WRITEDATA, &content);
    try {
        perform(easy, account_, url(remote), "Download");
    } catch (const IoError&) {
        return false;
    }
    // The content goes to a neighbour first, "a.csv.part" for "a.csv", and takes the real name
    // only once written. The inner block closes the file before the rename.
    const std::filesystem::path partial = local.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << content;
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, local, error);
    return !error;
}

void FtpClient::remove(const std::string& remote) const {
    // For "/logs/a.txt" the last slash is at 5, so the first 6 characters, "/logs/", are kept as
    // the folder to open.
    const std::string folder = remote.substr(0, remote.rfind('/') + 1);
    const std::string command = "DELE " + remote;
    // libcurl does not copy the list, so it has to outlive the transfer.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> commands(curl_slist_append(nullptr, command.c_str()),
                                                                        &curl_slist_free_all);
    Easy easy;
    // No listing is wanted: the handle signs in, sends the DELE command and transfers nothing. A
    // refused DELE fails the whole operation and throws.
    curl_easy_setopt(easy.handle.get(), CURLOPT_NOBODY, 1L);
    curl_easy_setopt(easy.handle.get(), CURLOPT_QUOTE, commands.get());
    perform(easy, account_, url(folder), "Delete");
}

}  // namespace platform
