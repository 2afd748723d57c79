#pragma once
// The account buttons (log in, log out, profile) and the greeting; each button calls the account
// manager's handler of its name.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TolvarUserButtons : public engine::Component {
public:
    static TolvarUserButtons* instance;

    engine::Ref<engine::ui::Button> LoginButton;
    engine::Ref<engine::ui::Button> LogoutButton;
    engine::Ref<engine::ui::Button> UserProfileButton;
    // Shows the user's name from the backend: plain text, never read as markup.
    engine::Ref<engine::ui::Text> HelloMessageText;

    void on_startup() override;
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }
};
