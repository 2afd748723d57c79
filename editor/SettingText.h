#pragma once
// One setting of a block's record, as text. A record has a field for every setting of every kind
// of block, and nearly all of them keep the value they start with: such a field points at the one
// copy of that value every record shares, and only a field given another value holds a text of its
// own. A field is the size of a pointer, where a text of its own in every field would be four.
#include <cstdint>
#include <string>
#include <string_view>

class SettingText {
public:
    SettingText() : SettingText("") {}
    // Starts at a shared value.
    explicit SettingText(const char* starting);
    SettingText(const SettingText& other);
    SettingText& operator=(const SettingText& other);
    // The field holds a text of its own from now on, unless value is what it already shows.
    SettingText& operator=(std::string value);
    ~SettingText();

    const std::string& get() const { return *text(); }
    operator const std::string&() const { return get(); }
    bool empty() const { return get().empty(); }
    friend bool operator==(const SettingText& a, std::string_view b) { return a.get() == b; }
    friend bool operator==(const SettingText& a, const SettingText& b) { return a.get() == b.get(); }

private:
    // The text's address; the lowest bit is set when the field owns it.
    std::uintptr_t bits_ = 0;
    std::string* text() const { return reinterpret_cast<std::string*>(bits_ & ~std::uintptr_t{1}); }
    bool owns() const { return (bits_ & 1) != 0; }
    void own(std::string value) { bits_ = reinterpret_cast<std::uintptr_t>(new std::string(std::move(value))) | 1; }
};
