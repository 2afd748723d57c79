#pragma once
// Names a downloaded file after its address.
#include <string>

class UriHelper {
public:
    // The last segment of the path of an absolute address, without query or fragment
    // ("https://host/fw/fw.zip?x=1" gives "fw.zip"). Throws std::invalid_argument for a text that
    // is not an absolute address.
    static std::string GetFileName(const std::string& url);
};
