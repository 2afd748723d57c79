/*
 * Keeps named int, float and string settings in one in-memory map, read from a JSON file on first
 * use. Getters and setters all go through values(), which does that reading. Changes stay in
 * memory until save() writes the whole map, and reload() drops whatever was not saved.
 */
#include "Settings.h"

#include <chrono>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <variant>

#include "Log.h"
#include "Paths.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

struct Store {
    bool loaded = false;
    std::map<std::string, Value> values;
};

Store& store() {
    static Store s;
    return s;
}

// Moves an unreadable settings file aside so it is neither lost nor overwritten.
void keep_corrupt_file(const fs::path& path) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    fs::path aside = path;
    // Appends to the file name itself, and the time stamp keeps earlier set-aside files from being
    // replaced.
    aside += ".corrupt-" + std::to_string(stamp);
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::warning("Settings file " + path.string() + " could not be read; defaults are used and the file was kept as " +
                 aside.string());
}

std::optional<std::map<std::string, Value>> parse(const std::string& text) {
    // With exceptions off, bad JSON, empty text included, comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // All or nothing: one bool, null, array or nested object among the values rejects the whole
    // file.
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    std::map<std::string, Value> values;
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) values[key] = v.get<int>();
        else if (v.is_number_float()) values[key] = v.get<float>();
        else if (v.is_string()) values[key] = v.get<std::string>();
        else return std::nullopt;
    }
    return values;
}

std::map<std::string, Value>& values() {
    Store& s = store();
    if (s.loaded) return s.values;
    // Set before reading, so a missing or unreadable file leaves an empty map and is not tried
    // again until reload().
    s.loaded = true;
    s.values.clear();
    fs::path path = Settings::file_path();
    std::error_code ec;
    if (!fs::exists(path, ec)) return s.values;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (auto parsed = parse(text.str())) s.values = std::move(*parsed);
    else keep_corrupt_file(path);
    return s.values;
}

template <class T>
T get(const std::string& key, T fallback) {
    auto& v = values();
    auto it = v.find(key);
    if (it == v.end()) return fallback;
    // The stored type must match exactly, with no conversion: after set_int("volume", 1),
    // get_float("volume", 0.5f) returns 0.5, although has_key is true.
    if (auto p = std::get_if<T>(&it->second)) return *p;
    return fallback;
}

}  // namespace

fs::path Settings::file_path() { return Paths::persistent_data() / "settings.json"; }

int Settings::get_int(const std::string& key, int fallback) { return get<int>(key, fallback); }
float Settings::get_float(const std::string& key, float fallback) { return get<float>(key, fallback); }
std::string Settings::get_string(const std::string& key, const std::string& fallback) {
    return get<std::string>(key, fallback);
}
void Settings::set_int(const std::string& key, int value) { values()[key] = value; }
void Settings::set_float(const std::string& key, float value) { values()[key] = value; }
void Settings::set_string(const std::string& key, const std::string& value) { values()[key] = value; }
bool Settings::has_key(const std::string& key) { return values().count(key) > 0; }
void Settings::delete_key(const std::string& key) { values().erase(key); }
// values() loads the file before the clear; otherwise the next access would bring the old entries
// back. The file itself keeps them until save().
void Settings::delete_all() { values().clear(); }

void Settings::reload() {
    store().loaded = false;
    values();
}

bool Settings::save() {
    // Starts as an object so that an empty map is written as {}; a default value would be written
    // as null, which parse rejects.
    nlohmann::json doc = nlohmann::json::object();
    // A float of 2 is written as 2.0, so it is read back as a float and not as an int.
    for (auto& [key, v] : values()) std::visit([&, k = key](auto& x) { doc[k] = x; }, v);
    fs::path path = file_path();
    // The new text goes to a neighbouring file that then takes the place of the real one, so a
    // failed write leaves the old settings intact.
    fs::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << '\n';
        out.flush();
        // Checked after the flush, so an open, write or flush that failed is caught before the
        // rename. The block closes the stream first, since some platforms refuse to rename an open
        // file.
        if (!out) {
            Log::error("Settings could not be written to " + temp.string());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) {
        Log::error("Settings could not be saved to " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace engine
