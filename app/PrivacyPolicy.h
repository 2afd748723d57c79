#pragma once
// The privacy notice of the main menu, shown until the user has confirmed it once.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class CanvasGroup;
}

class PrivacyPolicy : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> myCanvasGroup;

    void OpenPrivacyPolicy();
    void Undestood();
    // Opens a web address (http or https only) in the desktop's browser.
    void OpenURL(const std::string& url);
    void openIt(const std::string& url);
    void on_first_frame() override;
};
