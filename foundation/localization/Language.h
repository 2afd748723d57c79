#pragma once
// A string table of the updater: the texts of one language, by key.
#include <map>
#include <string>

class Language {
public:
    Language(std::string key, std::map<std::string, std::string> strings)
        : localizationKey(std::move(key)), stringList(std::move(strings)) {}

    const std::string& LocalizationKey() const { return localizationKey; }
    // The text stored under key; "" for a key the table does not hold.
    std::string GetString(const std::string& key) const {
        const auto found = stringList.find(key);
        return found == stringList.end() ? std::string() : found->second;
    }

    std::string localizationKey;
    std::map<std::string, std::string> stringList;
};
