#include "DatedSketch.h"

#include <cstdio>

namespace build_tools {

std::string dated_sketch_name(const std::tm& t) {
    char text[40];
    std::snprintf(text, sizeof text, "sketch_%04d%02d%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::filesystem::path create_unused_folder(const std::filesystem::path& parent, const std::string& name) {
    std::filesystem::create_directories(parent);
    // Creating is the test: a folder made in between by someone else is never taken over.
    for (int n = 1;; ++n) {
        const std::filesystem::path folder = parent / (n == 1 ? name : name + "_" + std::to_string(n));
        if (std::filesystem::create_directory(folder)) return folder;
    }
}

}  // namespace build_tools
