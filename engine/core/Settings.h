#pragma once
// The stored settings: ints, floats and texts under keys, kept in one file in the persistent data
// folder. Reads load the file on first use; save() writes it atomically (temporary file, rename).
#include <filesystem>
#include <string>

namespace engine {

class Settings {
public:
    static int get_int(const std::string& key, int fallback = 0);
    static float get_float(const std::string& key, float fallback = 0.0f);
    static std::string get_string(const std::string& key, const std::string& fallback = "");
    static void set_int(const std::string& key, int value);
    static void set_float(const std::string& key, float value);
    static void set_string(const std::string& key, const std::string& value);
    static bool has_key(const std::string& key);
    static void delete_key(const std::string& key);
    static void delete_all();
    // Writes the file; returns false (and logs) when it cannot be written.
    static bool save();
    // Forgets what is in memory and reads the file again (for example after the data folder moved).
    static void reload();

    static std::filesystem::path file_path();
};

}  // namespace engine
