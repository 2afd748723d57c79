#include "Localization_Custom.h"

#include <pugixml.hpp>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

Localization_Custom* Localization_Custom::instance = nullptr;

std::filesystem::path Localization_Custom::resource_path() { return engine::Paths::streaming_assets() / "XML" / "lang.xml"; }

void Localization_Custom::on_startup() {
    instance = this;
    std::ifstream file(resource_path(), std::ios::binary);
    if (!file) {
        engine::Log::error("The update phrases cannot be read from " + resource_path().string());
        return;
    }
    std::ostringstream text;
    text << file.rdbuf();
    Load(text.str());
}

void Localization_Custom::on_destroy() {
    if (instance == this) instance = nullptr;
}

bool Localization_Custom::Load(const std::string& xml_text) {
    languages.clear();
    languageList.clear();
    current = nullptr;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_string(xml_text.c_str());
    if (!parsed) {
        engine::Log::error(std::string("The update phrases are not readable XML: ") + parsed.description());
        return false;
    }
    for (const pugi::xml_node& element : document.document_element().children()) {
        if (element.type() != pugi::node_element) continue;
        const std::string key = element.first_attribute().value();
        const std::string name = element.first_attribute().next_attribute().value();
        std::map<std::string, std::string> phrases;
        for (const pugi::xml_node& phrase : element.children()) {
            if (phrase.type() != pugi::node_element) continue;
            const std::string identifier = phrase.first_attribute().value();
            if (!phrases.emplace(identifier, phrase.first_attribute().next_attribute().value()).second) {
                engine::Log::error("The update phrase " + identifier + " of " + key + " is given twice");
                return false;
            }
        }
        if (languages.contains(key)) {
            engine::Log::error("The update language " + key + " is given twice");
            return false;
        }
        const Language& added = languages.emplace(key, Language(key, std::move(phrases))).first->second;
        languageList[key] = name;
        if (!current) current = &added;
    }
    return true;
}

void Localization_Custom::SelectLanguage(const std::string& localizationKey) {
    const auto found = languages.find(localizationKey);
    if (found == languages.end()) {
        engine::Log::error("The update phrases have no language " + localizationKey);
        return;
    }
    current = &found->second;
}

std::string Localization_Custom::Translation(const std::string& identifier) const {
    if (current) {
        const auto found = current->stringList.find(identifier);
        if (found != current->stringList.end()) return found->second;
    }
    engine::Log::warning("The update phrases lack " + identifier);
    return identifier;
}
