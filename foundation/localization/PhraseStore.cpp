/*
 * Reads phrase tables from JSON into one shared list and answers lookups from it. ensure_loaded
 * leads to load_folder, which passes each file's text to add_table; text then combines find with
 * the current language. The language is read from the settings at each lookup, so a switch needs
 * no new load.
 */
#include "foundation/localization/PhraseStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"

PhraseStore& PhraseStore::instance() {
    static PhraseStore store;
    return store;
}

void PhraseStore::clear() {
    phrases_.clear();
    // Lowering the flag lets the next ensure_loaded read the folder again.
    loaded_ = false;
    ++version_;
}

void PhraseStore::ensure_loaded() {
    if (!loaded_) load_folder(engine::Paths::streaming_assets() / "Phrases");
}

void PhraseStore::load_folder(const std::filesystem::path& folder) {
    phrases_.clear();
    // Set before reading, so a missing folder is logged once and not tried again by each
    // ensure_loaded.
    loaded_ = true;
    ++version_;
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) {
        engine::Log::error("No phrase tables in " + folder.string() + ": " + error.message());
        return;
    }
    // Directory order is unspecified, and find returns the first match; sorting fixes which file
    // wins when two define the same name.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        add_table(text, file.string());
    }
}

bool PhraseStore::add_table(const std::string& json_text, const std::string& source_name) {
    // Phrases are gathered here first, so a bad entry halfway through a table leaves phrases_ as
    // it was.
    std::vector<Phrase> read;
    try {
        const auto table = nlohmann::json::parse(json_text);
        for (const auto& entry : table.at("phrases")) {
            Phrase phrase{entry.at("name").get<std::string>(), entry.at("translations").get<std::vector<std::string>>()};
            read.push_back(std::move(phrase));
        }
    } catch (const std::exception& failure) {
        engine::Log::error("The phrase table " + source_name + " cannot be read: " + failure.what());
        return false;
    }
    phrases_.insert(phrases_.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    ++version_;
    return true;
}

// The pointer aims into phrases_, so it holds only until the next load, add or clear.
const Phrase* PhraseStore::find(const std::string& name) const {
    for (const Phrase& phrase : phrases_)
        if (phrase.Name == name) return &phrase;
    return nullptr;
}

std::string PhraseStore::text(const std::string& name, const std::string& fallback) const {
    const Phrase* phrase = find(name);
    const auto language = static_cast<std::size_t>(current_language());
    // The order of the tests matters: the phrase must exist and the index must be in range before
    // the translation is read. With three translations, language 3 gives the fallback.
    if (!phrase || language >= phrase->Translations.size() || phrase->Translations[language].empty()) return fallback;
    return phrase->Translations[language];
}

int PhraseStore::current_language() {
    // Raising negatives to 0 keeps the conversion to an unsigned index in text from giving a huge
    // number.
    if (engine::Settings::has_key("lang")) return std::max(0, engine::Settings::get_int("lang", 0));
    return desktop_language();
}

// LANG names the language first ("pt_BR.UTF-8", "es", "en_GB"); the program speaks English (0),
// Portuguese (1) and Spanish (2).
int PhraseStore::desktop_language() {
    const char* lang = std::getenv("LANG");
    // An unset LANG becomes an empty code and so ends as English; "pt_BR.UTF-8" is cut to "pt" and
    // gives 1.
    const std::string_view code = lang ? std::string_view(lang).substr(0, 2) : std::string_view();
    if (code == "pt") return 1;
    if (code == "es") return 2;
    return 0;
}
