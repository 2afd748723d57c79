// The update-check scene between the splash and the main menu: the check's title, the versions
// compared, and the offer's two controls, hidden until a newer version is published.
#include "app/SceneFlow.h"
#include "app/ShellUi.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "tools/Localization_Custom.h"
#include "tools/Updater_Custom.h"

using namespace shell_ui;

// Lays out the card and hands its parts to the updater; both buttons only call methods of that
// component.
void build_update_scene() {
    auto& screen = canvas("Update_Canvas");
    fill("Background", screen, Palette::bar);
    engine::SceneObject::create("Localization_Custom").add_component<Localization_Custom>();
    auto& updater = engine::SceneObject::create("Updater_Custom").add_component<Updater_Custom>();
    // A reference, not a copy: each assignment below lands in the updater's own public_objects.
    Public_Objects& controls = updater.public_objects;
    controls.VERSION_LINUX = engine::Application::version();

    auto& card = box("Card", screen, {340, 200}, {600, 320}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    controls.Title_Txt = &plain_label("Title_Txt", card, {20, 20}, {560, 110}, 30);
    controls.Version_Compare_Txt = &plain_label("Version_Compare_Txt", card, {20, 130}, {560, 50}, 24, Palette::quiet_button);
    auto& download = button("Update_Btn", card, "Download", {60, 220}, {220, 70}, [&updater] { updater.Start_Update_Download(); },
                            Palette::accent);
    auto& later = button("NoUpdate_Btn", card, "Not now", {320, 220}, {220, 70}, [&updater] { updater.Continue_NoUpdate(); },
                         Palette::quiet_button);
    // The updater receives the buttons' scene objects, which can be switched on and off as a
    // whole, label included.
    controls.Update_Btn = &download.object();
    controls.NoUpdate_Btn = &later.object();
    download.object().set_active(false);
    later.object().set_active(false);
    // This box spans 20 to 580 at the same height as the two buttons, which lie between 60 and
    // 540. It would cover both, so it starts hidden and should not be shown together with them.
    auto& loading = box("Loading_Next_Scene_Panel", card, {20, 220}, {560, 70}, Palette::panel);
    controls.Loading_Msg = &plain_label("Loading_Msg", loading, {0, 0}, {560, 70}, 26);
    controls.Loading_Next_Scene_Panel = &loading;
    loading.set_active(false);
}
