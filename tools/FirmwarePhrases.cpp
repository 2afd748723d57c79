#include "FirmwarePhrases.h"

#include "foundation/localization/PhraseStore.h"

std::string firmware_phrase(const char* name, const std::string& english) {
    PhraseStore& phrases = PhraseStore::instance();
    phrases.ensure_loaded();
    return phrases.text(name, english);
}
