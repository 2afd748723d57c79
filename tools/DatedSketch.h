#pragma once
// Names of the sketches written for the user to open: "sketch_" and the date and time, to the
// second, so that two sketches never share a name; one written within the same second gets "_2",
// "_3", ... rather than replacing the other.
#include <ctime>
#include <filesystem>
#include <string>

namespace build_tools {

// "sketch_YYYYMMDD_HHMMSS" of that local time.
std::string dated_sketch_name(const std::tm& local_time);

// Creates a folder of that name in parent, or of name + "_2", "_3", ... when the name is taken,
// and returns it. Throws std::filesystem::filesystem_error when none can be created.
std::filesystem::path create_unused_folder(const std::filesystem::path& parent, const std::string& name);

}  // namespace build_tools
