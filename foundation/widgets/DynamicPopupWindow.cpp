#include "foundation/widgets/DynamicPopupWindow.h"

#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

HubEvent<const std::string&, const std::string&, const ButtonInfo&, const ButtonInfo&, const ButtonInfo&>
    DynamicPopupWindow::OnPopupCalled("OnPopupCalled");

void DynamicPopupWindow::Raise_OnPopupCalled(const std::string& title, const std::string& msg,
                                             const ButtonInfo& confirmButtonInfo, const ButtonInfo& dismissButtonInfo,
                                             const ButtonInfo& cancelButtonInfo) {
    OnPopupCalled.raise(title, msg, confirmButtonInfo, dismissButtonInfo, cancelButtonInfo);
}

void DynamicPopupWindow::Raise_Error(const std::string& msg) {
    const PhraseStore& phrases = PhraseStore::instance();
    Raise_OnPopupCalled(phrases.text("Error!", "Error!"), msg, std::make_shared<DynamicButtonInfo>(false),
                        std::make_shared<DynamicButtonInfo>(true, phrases.text("OK", "OK")),
                        std::make_shared<DynamicButtonInfo>(false));
}

void DynamicPopupWindow::on_enable() {
    subscriptions_.add(OnPopupCalled.add(
        [this](const std::string& title, const std::string& msg, const ButtonInfo& confirm, const ButtonInfo& dismiss,
               const ButtonInfo& cancel) { Init(title, msg, confirm, dismiss, cancel); }));
}

void DynamicPopupWindow::on_disable() { subscriptions_.clear(); }

void DynamicPopupWindow::Init(const std::string& title, const std::string& msg, const ButtonInfo& confirmButtonInfo,
                              const ButtonInfo& dismissButtonInfo, const ButtonInfo& cancelButtonInfo) {
    if (auto* top = object().get_component_in_parent<TolvarCommon::CanvasForceTopSort>(true)) top->ForceToTop();
    if (parentPanel) parentPanel->set_active(true);
    if (titleTextBlock) titleTextBlock->set_text(title);
    if (messageTextBlock) messageTextBlock->set_text_without_notify(msg);
    set_up(confirmButton.get(), confirmButtonInfo);
    set_up(dismissButton.get(), dismissButtonInfo);
    set_up(cancelButton.get(), cancelButtonInfo);
}

void DynamicPopupWindow::set_up(engine::ui::Button* button, const ButtonInfo& info) {
    if (!button) return;
    // Actions of an earlier request must not survive.
    button->on_click.clear();
    const bool shown = info && info->enableIt;
    button->object().set_active(shown);
    if (!shown) return;
    button->on_click.add([this, info] {
        ClosePanel();
        if (info->callbackWithParameters) info->callbackWithParameters(info->passedData);
        if (info->callback) info->callback();
    });
    if (button->object().child_count() > 0)
        if (auto* label = button->object().child(0).get_component_in_children<engine::ui::Text>(true))
            label->set_text(info->btnTitle);
}

void DynamicPopupWindow::ClosePanel() {
    if (parentPanel) parentPanel->set_active(false);
}
