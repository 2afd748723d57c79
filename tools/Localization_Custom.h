#pragma once
// The phrase table of the update-check scene, apart from the program's own phrases: the XML
// resource "lang" (assets/XML/lang.xml) holds one element per language (its first attribute the
// key, its second the display name) and one child per phrase (identifier, text). Attributes are
// taken by position, names are not examined. A duplicate key or identifier ends the loading, with
// the languages read before it kept.
#include <filesystem>
#include <map>
#include <string>

#include "foundation/localization/Language.h"
#include "engine/core/Component.h"

class Localization_Custom : public engine::Component {
public:
    static Localization_Custom* instance;

    void on_startup() override;
    void on_destroy() override;

    // Reads the XML text in place of what is loaded; false (and a log line) when it is malformed.
    bool Load(const std::string& xml_text);
    // A key the table lacks is logged and changes nothing.
    void SelectLanguage(const std::string& localizationKey);
    // The identifier's text in the current language; the identifier itself, logged, when missing.
    std::string Translation(const std::string& identifier) const;

    static std::filesystem::path resource_path();

    std::map<std::string, Language> languages;
    std::map<std::string, std::string> languageList;
    const Language* current = nullptr;
};
