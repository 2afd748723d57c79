/*
 * Gives the scene one shared access point to its sliding panels and to the port slots of the
 * chosen board. Start-up copies one board's slot set into slots, which the drag code then searches
 * for drop targets. Error messages arrive either as plain text or as a phrase, and both forms open
 * the same panel.
 */
#include "foundation/state/Panel_Animation.h"

#include "foundation/state/BoardFlags.h"
#include "foundation/localization/LocalizedText.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/Text.h"

Panel_Animation* Panel_Animation::Instance = nullptr;

// The field is cleared as soon as the object goes, so a reloaded scene starts its own.
void Panel_Animation::on_destroy() {
    if (Instance == this) Instance = nullptr;
}

void Panel_Animation::on_startup() {
    if (Instance && Instance != this) {
        engine::SceneObject::destroy_immediate(object());
        return;
    }
    Instance = this;
    // The link hub has copied the board flags in its own start-up, which runs first.
    const BoardFlags* board = BoardFlags::Current;
    if (!board) return;
    // The first matching flag wins. A Kalmo board also carries the Dorv flag and so gets the Dorv
    // slots; with no flag set, slots keeps its present value.
    if (board->_isSarvento) slots = slots_Sarvento;
    else if (board->_isVeka) slots = slots_Veka;
    else if (board->_isDorv) slots = slots_Dorv;
    else if (board->_isQuillan) slots = slots_Quillan;
}

void Panel_Animation::Play_Open_Panel(engine::ui::PanelAnimator& animator) { animator.set_bool("Open", true); }

void Panel_Animation::Play_Close_Panel(engine::ui::PanelAnimator& animator) { animator.set_bool("Open", false); }

void Panel_Animation::Set_Error_Message_Text(const std::string& text) {
    engine::ui::PanelAnimator* panel = error_message_Panel.get();
    if (!panel) return;
    engine::SceneObject& message = panel->object().child(1);
    if (auto* localized = message.get_component<LocalizedText>()) localized->set_enabled(false);
    if (auto* label = message.get_component<engine::ui::Text>()) label->set_text(text);
    Play_Open_Panel(*panel);
}

void Panel_Animation::Set_Error_Message_Text(const std::string& fallback, const std::string& phrase) {
    engine::ui::PanelAnimator* panel = error_message_Panel.get();
    if (!panel) return;
    engine::SceneObject& message = panel->object().child(1);
    auto* localized = message.get_component<LocalizedText>();
    if (!localized) localized = &message.add_component<LocalizedText>();
    // An earlier plain-text message may have switched this component off, so it is enabled again
    // before the phrase is set.
    localized->set_enabled(true);
    localized->Set_Phrase(phrase, fallback);
    Play_Open_Panel(*panel);
}
