/*
 * Declares a message console, reached through a static pointer, with a helper that adds colour
 * markup to a text.
 */
#pragma once
// The message console over the configuration page.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

class MessagingPageUI : public engine::Component {
public:
    static MessagingPageUI* Instance;

    engine::Ref<engine::ui::Text> messageText;
    bool isActive = false;

    // Both arguments go in unchanged between the opening and closing colour tags, so the colour
    // must be one the text widget understands.
    static std::string ColouredText(const std::string& colour, const std::string& text) {
        return "<color=" + colour + ">" + text + "</color>";
    }
    void ClearText();
    void AppendText(const std::string& text);
    void SetActive(bool on);

    void on_startup() override;
    void on_destroy() override;
};
