/*
 * Builds the texts for failed opening and saving from translated phrases and shows them, with the
 * log written first so that the text is kept even without a panel.
 */
#include "files/ProgramMessages.h"

#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Log.h"

namespace program_messages {

namespace {

std::string phrase(const std::string& name) { return PhraseStore::instance().text(name, name); }

// The phrase with "{0}" replaced by value.
std::string phrase(const std::string& name, const std::string& value) {
    // The template is translated before the value goes in, so a file name is never part of the
    // lookup. Only the first "{0}" is replaced.
    std::string text = phrase(name);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

std::string open_failed(const std::filesystem::path& path, const program_text::LoadFailure& failure) {
    // A program received from a device has no file name.
    const std::string name = path.empty() ? phrase("the program") : path.filename().string();
    std::string text = phrase("Could not open {0}.", name);
    if (failure.line > 0) text += " " + phrase("Line {0}:", std::to_string(failure.line));
    return text + " " + phrase(failure.phrase);
}

std::string save_failed(const std::filesystem::path& path) {
    return phrase("Could not save {0}. The file there is unchanged.", path.filename().string());
}

void show(const std::string& text) {
    engine::Log::warning(text);
    if (Panel_Animation::Instance) Panel_Animation::Instance->Set_Error_Message_Text(text);
}

}  // namespace program_messages
