#pragma once
// The phrases of the program in every language: each phrase has a name and its translations in
// language-number order (translation 0 is English). The tables are JSON files in the "Phrases"
// folder of the streaming assets, read at start; a missing or malformed file is logged and left
// out, so texts fall back to what their owners give. The current language is the stored "lang", or
// the desktop's until one is chosen.
//
// File shape: {"phrases": [{"name": "Start", "translations": ["Start", "Iniciar", "Iniciar"]}, ...]}
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Phrase {
    std::string Name;
    std::vector<std::string> Translations;
};

class PhraseStore {
public:
    static PhraseStore& instance();

    // Replaces the phrases by those of every *.json file of the folder, files in name order.
    void load_folder(const std::filesystem::path& folder);
    // Loads the folder of the running program's assets once; later calls do nothing.
    void ensure_loaded();
    void clear();
    // Appends phrases read from a JSON text; false (and a log line) when it is malformed.
    bool add_table(const std::string& json_text, const std::string& source_name);

    const std::vector<Phrase>& Phrases() const { return phrases_; }
    // Changes whenever the phrases do, so what was worked out from them can be kept until then.
    std::uint64_t version() const { return version_; }
    // The first phrase of that name, or nullptr.
    const Phrase* find(const std::string& name) const;
    // The phrase's text in the current language; fallback when the phrase or that translation is
    // missing or empty.
    std::string text(const std::string& name, const std::string& fallback) const;

    // The stored language number ("lang", never below 0); until a language is chosen, the
    // desktop's (LANG) when the program speaks it, else 0 (English).
    static int current_language();
    static int desktop_language();

private:
    std::vector<Phrase> phrases_;
    bool loaded_ = false;
    std::uint64_t version_ = 0;
};
