#pragma once
// What every signed-in transfer of the services sets on its libcurl handle: encryption required
// (STARTTLS or the protocol's own TLS), the server's certificate checked against the system's
// authorities or the file given, and the account's sign-in.
#include <curl/curl.h>

#include <string>

namespace platform {

inline void require_tls_sign_in(CURL* curl, const std::string& user, const std::string& password, const std::string& ca_file) {
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca_file.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca_file.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
}

}  // namespace platform
