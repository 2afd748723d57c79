#include "FirmwarePhrases.h"

#include "app/shared/PhraseStore.h"

std::string firmware_phrase(const char* name, const std::string& english) {
    PhraseStore& phrases = PhraseStore::instance();
    phrases.ensure_loaded();
    return phrases.text(name, english);
}
