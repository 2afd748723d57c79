/*
 * Fills the profile fields from the current user record at each opening and hides the role rows at
 * closing, which frees them for the next one.
 */
#include "files/backend/TolvarUserProfile.h"

#include "foundation/localization/InvariantNumber.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "files/backend/UserInfo.h"

namespace {

void show_text(const engine::Ref<engine::ui::InputField>& field, const std::string& text) {
    if (field) field->set_text_without_notify(text);
}

}  // namespace

void TolvarUserProfile::InitialiseProfile() {
    // Without a record the fields keep their earlier text.
    if (!UserInfo::instance || !UserInfo::instance->user) return;
    const UserInfoAttributes& attributes = UserInfo::instance->user->data.attributes;
    show_text(emailInputfield, attributes.email);
    show_text(userNameInputfield, attributes.name);
    show_text(displayNameInputfield, attributes.display_name);
    show_text(pointsInputfield, InvariantNumber::format(UserInfo::instance->user_points));
    // Adds rows without hiding earlier ones, so a second call needs on_disable in between.
    for (const UserInfoRole& role : attributes.roles) add_role_row(role.name);
}

// An inactive child of rolesContent counts as a free row. With two hidden rows and three roles,
// two are reused and one is created.
void TolvarUserProfile::add_role_row(const std::string& role) {
    if (!rolesContent) return;
    engine::SceneObject* row = nullptr;
    for (engine::SceneObject* child : rolesContent->children())
        if (!child->active_self()) {
            row = child;
            break;
        }
    if (!row) {
        if (!roleRowTemplate) return;
        row = &engine::SceneObject::instantiate(*roleRowTemplate, rolesContent.get());
    }
    // Marks the row as taken; otherwise the next role would pick it again.
    row->set_active(true);
    if (auto* field = row->get_component_in_children<engine::ui::InputField>(true)) field->set_text_without_notify(role);
}

void TolvarUserProfile::on_disable() {
    if (!rolesContent) return;
    for (engine::SceneObject* child : rolesContent->children()) child->set_active(false);
}
