/*
 * Keeps a window-covering shade in step with its panel. make_pop_up creates the shade as the
 * panel's sibling and hands it to a PopUpShade on the panel, which compares the two each frame and
 * switches the shade only on a difference.
 */
#include "app/PopUpShade.h"

#include "app/EscapeCloses.h"
#include "app/ShellUi.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelAnimator.h"

void PopUpShade::follow_panel() {
    engine::SceneObject* cover = shade.get();
    if (!cover) return;
    const auto* slide = get_component<engine::ui::PanelAnimator>();
    // A panel without an animator, or whose animator has no slide, counts as shown whenever it is
    // active in the hierarchy.
    const bool shows = object().active_in_hierarchy() && (!slide || !slide->has_slide() || slide->get_bool("Open"));
    if (cover->active_self() != shows) cover->set_active(shows);
}

void PopUpShade::on_enable() { follow_panel(); }

void PopUpShade::on_disable() {
    if (engine::SceneObject* cover = shade.get(); cover && cover->active_self()) cover->set_active(false);
}

void PopUpShade::on_frame() { follow_panel(); }

void make_pop_up(engine::SceneObject& panel, std::vector<engine::ui::Button*> closers, PressBeside beside) {
    using namespace shell_ui;
    // Built with the visible colour even when it is cleared below: fill adds no Image for a clear
    // colour, and set_color needs one.
    engine::SceneObject& cover = fill(panel.name() + "_Shade", *panel.parent(), Palette::shade);
    // Taking the panel's own index puts the shade just before it, so the panel draws on top.
    cover.set_sibling_index(panel.sibling_index());
    cover.set_active(false);
    closes_by_escape(panel, closers);
    if (beside == PressBeside::Closes) {
        // Clear, but still there to take the press.
        cover.get_component<engine::ui::Image>()->set_color(engine::ui::Color::clear());
        // Looked up after closes_by_escape has run, and held as a Ref so that a press can check it
        // is still there.
        engine::Ref<EscapeCloses> escape(panel.get_component<EscapeCloses>());
        cover.add_component<engine::ui::Button>().on_click.add([escape] {
            if (escape) escape->press_first_closer();
        });
    }
    panel.add_component<PopUpShade>().shade = &cover;
}
