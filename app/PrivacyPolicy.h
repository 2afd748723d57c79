#pragma once
// The privacy notice of the main menu, shown until the user has confirmed it once.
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
    void on_first_frame() override;
};
