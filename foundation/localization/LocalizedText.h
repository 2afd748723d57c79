#pragma once
// Shows a phrase in the current language on the object's text, or the fallback text when the
// phrase has none. The text is set when the component is enabled, so a scene built after a
// language switch shows the new language.
#include <string>

#include "engine/core/Component.h"

class LocalizedText : public engine::Copyable<LocalizedText> {
public:
    LocalizedText() = default;
    LocalizedText(std::string phrase, std::string fallback) : phrase_(std::move(phrase)), fallback_(std::move(fallback)) {}

    void Set_Phrase(std::string phrase, std::string fallback);
    const std::string& phrase() const { return phrase_; }
    const std::string& fallback() const { return fallback_; }

    void on_enable() override { apply(); }

private:
    void apply();

    std::string phrase_;
    std::string fallback_;
};
