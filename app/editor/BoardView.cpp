/*
 * Translates the hub's board flags into a name and shows it through the title's LocalizedText,
 * then makes the chosen slots visible. Each step is skipped when its hub, title or panel is
 * absent.
 */
#include "app/editor/BoardView.h"

#include "foundation/localization/LocalizedText.h"
#include "foundation/state/Panel_Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "link/Manager.h"

namespace {

// The first flag set wins, so the order counts: with both _blue_DORV and _isDorv set the name is
// "Blue DORV". With none set it is "Program".
std::string board_name(const Manager& hub) {
    if (hub._isQuillan) return "Quillan robot";
    if (hub._isSarvento) return "Sarvento";
    if (hub._isVeka) return "VEKA";
    if (hub._isKalmo) return "KALMO";
    if (hub._blue_DORV) return "Blue DORV";
    if (hub._isDorv) return "DORV";
    return "Program";
}

}  // namespace

void BoardView::on_first_frame() {
    if (const Manager* hub = Manager::Instance; hub && title)
        if (auto* localized = title->get_component<LocalizedText>()) localized->Set_Phrase(board_name(*hub), board_name(*hub));
    if (const Panel_Animation* panels = Panel_Animation::Instance)
        if (engine::SceneObject* slots = panels->slots.get()) slots->set_active(true);
}
