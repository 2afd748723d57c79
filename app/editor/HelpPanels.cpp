/*
 * Builds the three help panels on a canvas of their own and the corner buttons that open them.
 * Each builder makes a card, adds the component that runs the panel and stores pointers to the new
 * widgets in its fields, so the component works on whatever was wired here. A card's parent is the
 * panel itself: that object is what gets shown, hidden and put in the Inventory. UI_Manager opens
 * the report and the about panel through the Inventory, while the lessons button switches its
 * panel on directly.
 */
#include "app/editor/HelpPanels.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/editor/AboutManager.h"
#include "app/EntryField.h"
#include "app/EscapeCloses.h"
#include "app/PlainToolTips.h"
#include "app/ProgressBarBox.h"
#include "app/editor/ReportProblemManager.h"
#include "app/ShellUi.h"
#include "foundation/state/Inventory.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/ProgressBarUI.h"
#include "app/editor/UI_Manager.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelAnimator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tools/Download_Curriculum.h"
#include "engine/ui/Ui.h"

using namespace shell_ui;
using engine::SceneObject;

namespace {

// A labelled entry field that flashes red when its entry is refused ("InvalidInputField").
engine::ui::InputField& entry(const std::string& name, SceneObject& card, const std::string& caption, float y, float height) {
    label(name + "_Label", card, caption, {30, y}, {200, 44}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& input = entry_field(name, card, {240, y}, {450, height});
    SceneObject& field = input.object();
    auto& background = *field.get_component<engine::ui::Image>();
    auto& flash = field.add_component<engine::ui::PanelAnimator>();
    // The accent colour stays while progress is below 1, and the last step puts the slot colour
    // back. ReportProblemManager plays this state by its name, so the two strings must stay equal.
    flash.add_state("InvalidInputField", 0.6, [&background](SceneObject&, float progress) {
        background.set_color(progress < 1 ? Palette::accent : Palette::slot);
    });
    return input;
}

// The three version rows both panels show.
void version_rows(DeviceVersionPanel& panel, SceneObject& card, float y) {
    const char* captions[] = {"Software version", "Firmware version", "Screen version"};
    // The addresses of the panel's fields, so that the loop can fill them. Their order has to
    // match the captions, since one index serves both.
    engine::ui::Text** labels[] = {&panel.softVerTxt, &panel.FirmVerTxt, &panel.ScreenVerTxt};
    for (int i = 0; i < 3; ++i) {
        // Columns are 220 apart: for i = 2 the caption starts at x = 470 and ends at 680, inside
        // the 720-wide card. The value stands 30 below its caption.
        label(std::string("Version_Caption_") + std::to_string(i), card, captions[i], {30 + 220.0f * i, y}, {210, 30}, 18);
        *labels[i] = &plain_label(std::string("Version_") + std::to_string(i), card, {30 + 220.0f * i, y + 30}, {210, 34}, 22,
                                  Palette::bar);
    }
}

// Returns the inner card, on which the callers place their widgets; they reach the panel through
// its parent. The result is dereferenced unchecked, so modal_card must go on making a child named
// "Card".
SceneObject& panel_card(SceneObject& layer, const std::string& name, const std::string& title, engine::Vec2 size) {
    return *modal_card(name, layer, size, title, 30).find_child("Card");
}

// Rows are placed by hand from top to bottom: the description ends at 192 + 180 = 372, the
// versions run from 384 to 448, the status from 452 to 502 and the buttons from 516 to 580, in a
// card 600 high. A taller row means moving all those below it.
ReportProblemManager& report_panel(SceneObject& layer, Inventory& registry) {
    SceneObject& card = panel_card(layer, "Report_Panel", "Report a problem", {720, 600});
    auto& report = card.add_component<ReportProblemManager>();
    report.emailIf = &entry("Email", card, "Your e-mail", 80, 44);
    report.subjectIf = &entry("Subject", card, "Subject", 136, 44);
    report.descriptionIf = &entry("Description", card, "What happened?", 192, 180);
    version_rows(report, card, 384);
    report.statusTxt = &plain_label("Status", card, {30, 452}, {660, 50}, 20, Palette::text);
    // No click handler is given here, because ReportProblemManager::on_startup adds its own. The
    // pointer must be set by then, or the button does nothing.
    report.sendButton = &button("Send", card, "Send", {150, 516}, {200, 64}, {}, Palette::accent);
    SceneObject& panel = *card.parent();
    report.closeButton = &button("Close", card, "Close", {370, 516}, {200, 64}, [&panel] { panel.set_active(false); },
                                 Palette::quiet_button);
    closes_by_escape(panel, {report.closeButton});
    // UI_Manager::Report_OnClick shows what is stored here; it has to be the panel and not the
    // card, as Close switches off the panel.
    registry.Report_Panel = &panel;
    return report;
}

AboutManager& about_panel(SceneObject& layer, Inventory& registry) {
    SceneObject& card = panel_card(layer, "About_Panel", "About", {720, 340});
    auto& about = card.add_component<AboutManager>();
    label("Name", card, "zuzadozo", {0, 70}, {720, 50}, 34, Palette::bar);
    version_rows(about, card, 150);
    SceneObject& panel = *card.parent();
    closes_by_escape(panel, {&button("Close", card, "Close", {260, 256}, {200, 64}, [&panel] { panel.set_active(false); },
                                     Palette::quiet_button)});
    registry.About_Panel = &panel;
    return about;
}

// The books and languages the download server publishes.
const std::vector<std::string> kBooks = {"Starter", "Explorer", "Inventor"};
// The order matters, because the phrase store's language number is used as an index into this
// list.
const std::vector<std::string> kBookLanguages = {"English", "Portugues", "Espanol"};

// Returns the component and registers nothing; build_help_panels finds the panel again as the
// parent of the component's object.
Download_Curriculum& curriculum_panel(SceneObject& layer) {
    SceneObject& card = panel_card(layer, "Curriculum_Panel", "Lessons for the classroom", {720, 420});
    auto& books = card.add_component<Download_Curriculum>();
    label("Book_Label", card, "Book", {30, 80}, {200, 50}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    books.Book_Title = &dropdown("Book_Title", card, {240, 80}, {450, 50}, 22, kBooks);
    label("Language_Label", card, "Language", {30, 140}, {200, 50}, 22, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    books.Book_Language = &dropdown("Book_Language", card, {240, 140}, {450, 50}, 22, kBookLanguages);
    // Preselects the language in use, held to the last entry: number 1 gives Portugues, and 2 or 4
    // both give Espanol. Set without notice, so no listener takes it for the user's choice.
    books.Book_Language->set_value_without_notify(std::min(PhraseStore::current_language(), 2));
    books.Book_Language->refresh_shown_value();

    SceneObject& progress = box("Progress_Panel", card, {30, 204}, {660, 110}, Palette::panel);
    books.ProgressBar_Title = &plain_label("Title", progress, {0, 0}, {660, 60}, 20);
    auto& fill_bar = progress_bar("Bar", progress, {130, 70}, {400, 28}, true);
    books.ProgressBar = &fill_bar;
    books.Progress_Panel = &progress;
    // Hidden once its title and bar are in place, so the card opens without a progress area.
    progress.set_active(false);

    books.Download_btn = &button("Download", card, "Download", {150, 336}, {200, 64}, [&books] { books.Download_Button(); },
                                 Palette::accent);
    SceneObject& panel = *card.parent();
    books.Close_btn = &button("Close", card, "Close", {370, 336}, {200, 64}, [&panel] { panel.set_active(false); },
                              Palette::quiet_button);
    closes_by_escape(panel, {books.Close_btn});
    return books;
}

}  // namespace

void build_help_panels(SceneObject& program_area, Inventory& registry) {
    SceneObject& layer = canvas("Help_Panels", Layer::panels);
    auto* report = &report_panel(layer, registry);
    auto* about = &about_panel(layer, registry);
    SceneObject& books = *curriculum_panel(layer).object().parent();
    // As wide as its buttons need: 48 + 8 + 48 + 8 + 102 = 214. Another button means widening this
    // box too.
    SceneObject& corner = box("Help", program_area, {0, 0}, {214, 48}, engine::ui::Color::clear());
    auto& corner_rect = engine::ui::rect_of(corner);
    corner_rect.set_anchors({0, 1}, {0, 1});
    corner_rect.set_pivot({0, 1});
    corner_rect.set_anchored_position({120, -10});
    // The versions are asked for at each click, after the panel is shown, and not once at build
    // time. The lambda keeps a plain pointer, so the report component must live as long as this
    // button.
    auto& open_report = button("Report", corner, "\u2709", {0, 0}, {48, 48}, [report] {
        if (UI_Manager::Instance) UI_Manager::Instance->Report_OnClick();
        report->Get_Device_Versions();
    }, Palette::quiet_button, 26);
    auto& open_about = button("About", corner, "i", {56, 0}, {48, 48}, [about] {
        if (UI_Manager::Instance) UI_Manager::Instance->About_OnClick();
        about->Get_Device_Versions();
    }, Palette::quiet_button, 26);
    auto& open_books = button("Lessons", corner, "Lessons", {112, 0}, {102, 48}, [&books] { books.set_active(true); },
                              Palette::quiet_button, 20);
    // The tip's key comes from the object's name, such as "Tip_Report" or "Tip_Lessons", so
    // renaming a button changes the phrase it looks up.
    for (engine::ui::Button* control : {&open_report, &open_about, &open_books}) add_plain_tip(control->object(), "Tip_" + control->object().name());
}
