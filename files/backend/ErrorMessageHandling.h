#pragma once
// The account message strip: a message fades in over 0.45 s, stays 3 s and fades out. A new message
// starts the fade again from where the strip stands. The text is the backend's own and is shown as
// plain text, never read as markup.
#include "engine/core/EventSubscription.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui

class ErrorMessageHandling : public engine::Component {
public:
    engine::Ref<engine::ui::Text> textBox;
    engine::Ref<engine::ui::CanvasGroup> myCanvasGroup;

    void on_enable() override;
    void on_disable() override;
    void ShowMessage(const std::string& message);

private:
    engine::Routine fade();
    void step_opacity(float by);

    EventSubscriptions subscriptions_;
    engine::RoutineHandle fading_ = 0;
};
