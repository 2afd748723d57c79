#pragma once
// The privacy notice of the main menu, shown once the agreement is accepted and until the user
// has confirmed it; confirming it hands on to the language choice.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

class PrivacyPolicy : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> myCanvasGroup;

    // Opens the notice when the agreement is accepted and the notice not yet confirmed; otherwise
    // the first run goes on to the language.
    void Ask();
    void OpenPrivacyPolicy();
    void Undestood();
    // Opens a web address (http or https only) in the desktop's browser.
    void OpenURL(const std::string& url);
    void openIt(const std::string& url);
    void on_first_frame() override;
};
