/*
 * Keeps one live console whose text grows call by call and is shown or hidden through its canvas
 * group, so the object itself stays active.
 */
#include "app/simulator/MessagingPageUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

MessagingPageUI* MessagingPageUI::Instance = nullptr;

void MessagingPageUI::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy(object());
        return;
    }
    Instance = this;
}

void MessagingPageUI::on_destroy() {
    // Guarded because a duplicate destroyed at startup must not clear the pointer to the surviving
    // console.
    if (Instance == this) Instance = nullptr;
}

void MessagingPageUI::ClearText() {
    if (messageText) messageText->set_text("");
}

void MessagingPageUI::AppendText(const std::string& text) {
    // Ends each call's text with its own line break.
    if (messageText) messageText->set_text(messageText->text() + text + "\n");
}

void MessagingPageUI::SetActive(bool on) {
    isActive = on;
    if (auto* group = object().get_component<engine::ui::CanvasGroup>()) {
        group->set_alpha(on ? 1 : 0);
        group->set_interactable(on);
        group->set_blocks_raycasts(on);
    }
}
