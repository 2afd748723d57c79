#pragma once
// The sign-up panel: sends what was typed (the backend checks it) and shows the success panel or
// the backend's reasons. Signing up does not log in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "files/backend/Helper.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
class Text;
}  // namespace ui
}  // namespace engine

class TolvarRegister : public engine::Component {
public:
    static TolvarRegister* instance;

    engine::Ref<engine::ui::InputField> emailInputfield;
    engine::Ref<engine::ui::InputField> nameInputfield;
    engine::Ref<engine::ui::InputField> passwordInputfield;
    engine::Ref<engine::ui::InputField> confirmPasswordInputfield;
    engine::Ref<engine::ui::Text> debugResultsText;
    engine::Ref<engine::SceneObject> LoadingPanel;
    engine::Ref<engine::SceneObject> SuccessfulPanel;

    void on_startup() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

    void OnSignupClicked();
    void OnRegisterResults(TolvarBackend::Values passData);
    void ResetRegisterForm();

private:
    void reject(const std::string& reasons);
};
