#pragma once
// The read-only profile panel: the user's e-mail, names, points and one row per role. Role rows
// are reused at the next opening and never destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class InputField;
}
}  // namespace engine

class TolvarUserProfile : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> emailInputfield;
    engine::Ref<engine::ui::InputField> userNameInputfield;
    engine::Ref<engine::ui::InputField> displayNameInputfield;
    engine::Ref<engine::ui::InputField> pointsInputfield;
    engine::Ref<engine::SceneObject> rolesContent;
    // A row with an input field that shows the role's name.
    engine::Ref<engine::SceneObject> roleRowTemplate;

    void on_enable() override { InitialiseProfile(); }
    void on_disable() override;
    void InitialiseProfile();

private:
    void add_role_row(const std::string& role);
};
