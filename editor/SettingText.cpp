/*
 * Keeps a text field one pointer wide: starting texts come from a pool that is never freed, and
 * the address's lowest bit tells the destructor whether to delete.
 */
#include "editor/SettingText.h"

#include <functional>
#include <set>

namespace {

// The values fields start with, one copy of each for the program's life.
const std::string* shared(std::string_view value) {
    static auto* values = new std::set<std::string, std::less<>>;
    auto found = values->find(value);
    if (found == values->end()) found = values->emplace(value).first;
    return &*found;
}

}  // namespace

SettingText::SettingText(const char* starting) : bits_(reinterpret_cast<std::uintptr_t>(shared(starting))) {}

SettingText::SettingText(const SettingText& other) : bits_(other.bits_) {
    // Copying the bits alone would leave two fields deleting one string.
    if (other.owns()) own(other.get());
}

SettingText& SettingText::operator=(const SettingText& other) {
    if (this != &other) *this = other.get();
    return *this;
}

SettingText& SettingText::operator=(std::string value) {
    // Once owned, a text stays owned, even when set back to its starting value.
    if (owns()) *text() = std::move(value);
    else if (get() != value) own(std::move(value));
    return *this;
}

SettingText::~SettingText() {
    if (owns()) delete text();
}
