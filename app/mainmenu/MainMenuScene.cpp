/*
 * Builds the main menu: the board tiles, the dialogs of the first run, the loading and message
 * layers, and the privacy notice on a canvas of its own. A tile passes its option number to
 * Set_Main_Menu_Buttons, which sets the edition and loads the scene. MainMenuLoader holds pointers
 * to the panels made here. Accepting the agreement calls Agree and then PrivacyPolicy::Ask, which
 * opens the notice or moves on to the language.
 */
#include "app/EscapeCloses.h"
#include "app/mainmenu/PrivacyPolicy.h"
#include "app/SceneFlow.h"
#include "app/mainmenu/Set_Main_Menu_Buttons.h"
#include "app/ShellUi.h"
#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/localization/Localization.h"
#include "foundation/state/MainMenuLoader.h"
#include "editor/BlockArt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

using namespace shell_ui;

namespace {

// A dimmed full-screen layer with a white card of that size in the middle; returns the card.
engine::SceneObject& dialog(engine::SceneObject& screen, const std::string& name, const std::string& title,
                            engine::Vec2 size = {700, 400}) {
    // The layer is the card's parent, and callers reach it with parent() to show or hide the whole
    // dialog; hiding only the card would leave the shade over the menu. On a 1280 by 720 reference
    // the default size puts the card at (290, 160), the place the privacy card uses below.
    auto& layer = fill(name, screen, Palette::shade);
    auto& card = box("Card", layer, {(reference_size.x - size.x) / 2, (reference_size.y - size.y) / 2}, size, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, title, {0, 20}, {size.x, 60}, 36);
    return card;
}

// The agreement a child (or the grown-up beside them) is asked to accept before the first use.
const char* const user_agreement =
    "zuzadozo is free to use at home and at school. The programs you make are yours and are saved on this "
    "computer. Ask a grown-up before you connect a board or share a program. Use boards, motors and batteries "
    "with care, and keep small parts away from young children. zuzadozo comes without any warranty.";

}  // namespace

void build_main_menu_scene() {
    auto& loader_object = engine::SceneObject::create("MainMenuLoader");
    auto& loader = loader_object.add_component<MainMenuLoader>();
    auto& buttons = engine::SceneObject::create("Menu_Buttons").add_component<Set_Main_Menu_Buttons>();
    auto& language = engine::SceneObject::create("Localization").add_component<Localization>();
    language.Load_Text_File();

    auto& screen = canvas("Menu_Canvas");
    fill("Background", screen, Palette::background);
    auto& bar = box("Top_Bar", screen, {0, 0}, {1280, 110}, Palette::bar);
    stretch_across(bar, 0);
    stretch_across(label("Title", bar, "zuzadozo", {0, 0}, {1280, 110}, 64, Palette::light_text).object(), 0);
    anchor_to(label("Choose", screen, "Choose your board", {0, 150}, {1280, 60}, 36).object(), {0.5f, 0.5f});

    auto& boards = box("Boards", screen, {190, 240}, {900, 380}, engine::ui::Color::clear());
    anchor_to(boards, {0.5f, 0.5f});
    struct Choice {
        const char* name;
        int option;
        engine::ui::Color color;
        const char* picture;  // a teacher chooses by what the board looks like
    };
    // The numbers are the options Set_Device understands, not positions on the screen: the Quillan
    // robot stands last but is option 4, and Blue DORV before it is option 5. Reordering the rows
    // is harmless as long as each keeps its number.
    const Choice choices[] = {
        {"DORV", 0, Palette::button, "board-dorv.svg"},          {"VEKA", 1, Palette::button, "board-veka.svg"},
        {"Sarvento", 2, Palette::button, "board-sarvento.svg"},  {"KALMO", 3, Palette::button, "board-kalmo.svg"},
        {"Blue DORV", 5, Palette::button, "board-blue-dorv.svg"}, {"Quillan robot", 4, Palette::accent, "board-quillan.svg"},
    };
    constexpr engine::Vec2 tile{280, 170};
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        const Choice& choice = choices[i];
        // Three tiles to a row: i = 4 gives column 1 and row 1, so x = 310 and y = 200. The third
        // column ends at 620 + 280 = 900, exactly the width of the box.
        const float x = static_cast<float>(i % 3) * 310, y = static_cast<float>(i / 3) * 200;
        // The option is copied into the handler because choice refers to an array that is gone
        // once this function returns.
        auto& made = button(choice.name, boards, choice.name, {x, y}, tile,
                            [&buttons, option = choice.option] { buttons.Set_Device(option); }, choice.color, 30);
        // The board's picture on a light card above its name.
        auto& card = box("Picture_Card", made.object(), {70, 12}, {140, 100}, Palette::panel);
        auto* picture = box("Picture", card, {10, 5}, {120, 90}, engine::ui::Color::white()).get_component<engine::ui::Image>();
        show_picture(*picture, icon_sprite(choice.picture));
        picture->set_preserve_aspect(true);
        // The card and picture lie over the button, so they are taken out of hit testing; a click
        // on the picture then counts as a click on the tile.
        for (auto* graphic : card.get_components_in_children<engine::ui::Graphic>()) graphic->set_raycast_target(false);
        // The picture card ends at 12 + 100 = 112, so the name is moved to start at 114 and ends
        // at 166 within the tile's 170.
        if (engine::SceneObject* words = made.object().find_child("Label")) engine::ui::rect_of(*words).place_at({0, 114}, {tile.x, 52});
    }

    // First-run panels, each a dialog over the menu.
    auto& language_card = dialog(screen, "Language_Panel", "Choose your language");
    // The row's first child is its caption, so a button's position minus one is its language.
    auto& row = box("Languages", language_card, {35, 150}, {630, 200}, engine::ui::Color::clear());
    // The caption has to be made before the buttons. Another child ahead of them would shift every
    // position and select the wrong language.
    label("Caption", row, "Language", {0, 0}, {630, 40}, 22);
    const char* names[] = {"English", "Português", "Español"};
    for (int i = 0; i < 3; ++i) {
        // The click handler is added afterwards, since it needs the finished button:
        // Change_Language receives that button's object to tell which language was meant.
        auto& choice = button(names[i], row, names[i], {static_cast<float>(i) * 215, 70}, {200, 90}, {});
        choice.on_click.add([&choice] {
            if (MainMenuLoader::instance) MainMenuLoader::instance->Language_Chosen();
            if (Localization::Instance) Localization::Instance->Change_Language(choice.object());
        });
    }
    // The loader gets the full-screen layer, not the card, so that showing or hiding it includes
    // the shade.
    loader.Language_Panel = language_card.parent();

    // The first run asks in turn: the agreement, the privacy notice, then the language.
    auto& agreement = dialog(screen, "Agreement_Panel", "User agreement", {860, 540});
    label("Text", agreement, "Please read and accept the user agreement to use zuzadozo.", {40, 90}, {780, 70}, 26);
    label("Agreement", agreement, user_agreement, {40, 170}, {780, 230}, 24, Palette::text, engine::ui::TextAnchor::UpperLeft);
    auto& accept = button("Accept", agreement, "Accept", {480, 430}, {260, 80}, [] {
        if (MainMenuLoader::instance) MainMenuLoader::instance->Agree();
    });
    button("Decline", agreement, "Decline", {120, 430}, {260, 80}, [] { if (MainMenuLoader::instance) MainMenuLoader::instance->Decline(); },
           Palette::quiet_button);
    loader.Agreement_Panel = agreement.parent();

    auto& loading = fill("Loading_Panel", screen, Palette::shade);
    auto& loading_text = label("Text", loading, "Loading...", {0, 330}, {1280, 60}, 40, Palette::light_text).object();
    anchor_to(loading_text, {0, 0.5f});
    stretch_across(loading_text, 0);
    loader.Loading_Panel = &loading;
    // Why a program named on the command line did not open.
    auto& message = dialog(screen, "Message_Panel", "zuzadozo");
    label("Text", message, "", {40, 100}, {620, 170}, 26);
    auto& understood = button("OK", message, "OK", {220, 290}, {260, 80}, [&message] { message.parent()->set_active(false); });
    message.parent()->add_component<EscapeCloses>().closers = {&understood};
    loader.Message_Panel = message.parent();
    // These four are switched off as objects. The privacy notice below is hidden in another way,
    // through its group.
    for (auto* panel : {loader.Agreement_Panel.get(), loader.Language_Panel.get(), &loading, loader.Message_Panel.get()})
        panel->set_active(false);

    // The privacy notice draws above everything until it is confirmed.
    auto& notice_screen = canvas("Privacy_Canvas", Layer::panels);
    notice_screen.add_component<TolvarCommon::CanvasForceTopSort>();
    auto& notice = fill("Privacy_Notice", notice_screen, Palette::shade);
    auto& group = notice.add_component<engine::ui::CanvasGroup>();
    // The notice's object stays active and only its group conceals it. Alpha alone would leave an
    // invisible full-screen sheet that swallows clicks, so blocking is turned off as well;
    // OpenPrivacyPolicy reverses all three settings.
    group.set_alpha(0);
    group.set_interactable(false);
    group.set_blocks_raycasts(false);
    auto& card = box("Card", notice, {290, 160}, {700, 400}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    label("Title", card, "Privacy", {0, 20}, {700, 60}, 36);
    label("Text", card, "Your programs stay on this computer. We collect no personal data.", {40, 100}, {620, 150}, 26);
    auto& policy = notice.add_component<PrivacyPolicy>();
    policy.myCanvasGroup = &group;
    button("Understood", card, "I understand", {220, 290}, {260, 80}, [&policy] { policy.Undestood(); });
    // Added after the handler that calls Agree, because Ask returns at once while the stored
    // License_Agreement is still 0.
    accept.on_click.add([&policy] { policy.Ask(); });
}
