/*
 * Builds the tutorial overlay: a shade over the view, a centred card on it, and in the card one
 * holder for each of three tutorials with its pages stacked in the same place. Page contents come
 * in as plain data, and their order in the list is the order in TutorialPages. Holders, pages and
 * the overlay all start hidden; the card's buttons call the TutorialManager, which holds pointers
 * to what was built here.
 */
#include "app/simulator/SimulatorTutorials.h"

#include <string>
#include <vector>

#include "app/ShellUi.h"
#include "app/simulator/Tutorial.h"
#include "app/simulator/TutorialManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"

using engine::SceneObject;
using engine::Vec2;
using namespace shell_ui;

namespace {

// The other measures derive from this size: the text column is 580 - 190 = 390 wide and each page
// is 300 - 70 = 230 tall.
constexpr Vec2 card_size{580, 300};
constexpr Vec2 picture_size{130, 130};

struct TutorialPage {
    // The picture: the glyph of the button it explains, or empty for the drawn robot.
    std::string glyph;
    std::string title;
    std::string text;
};

// A small robot of boxes: body, eyes, wheels and a sensor in front.
void draw_robot(SceneObject& picture) {
    // The boxes are placed by hand inside the 130 by 130 picture; the right wheel reaches
    // furthest, to 102 + 16 = 118 across and 70 + 40 = 110 down.
    const auto body = engine::ui::Color::rgba8(21, 101, 192), wheel = engine::ui::Color::rgba8(30, 40, 50);
    box("Body", picture, {25, 35}, {80, 60}, body);
    box("LeftEye", picture, {42, 50}, {14, 14}, Palette::panel);
    box("RightEye", picture, {74, 50}, {14, 14}, Palette::panel);
    box("Sensor", picture, {55, 22}, {20, 13}, Palette::accent);
    box("LeftWheel", picture, {12, 70}, {16, 40}, wheel);
    box("RightWheel", picture, {102, 70}, {16, 40}, wheel);
}

void build_page(SceneObject& page, const TutorialPage& content) {
    // The picture covers 20 to 150 across, so the words start at 170. The text box runs from 66
    // down to 66 + 160 = 226, just inside the 230 of the page.
    SceneObject& picture = box("Picture", page, {20, 20}, picture_size, Palette::slot);
    if (content.glyph.empty()) draw_robot(picture);
    else plain_label("Glyph", picture, {0, 0}, picture_size, 72, Palette::button).set_text(content.glyph);
    label("Title", page, content.title, {170, 20}, {card_size.x - 190, 40}, 26, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    label("Text", page, content.text, {170, 66}, {card_size.x - 190, card_size.y - 140}, 20, Palette::text, engine::ui::TextAnchor::UpperLeft);
}

Tutorial& build_tutorial(const std::string& name, SceneObject& card, const std::vector<TutorialPage>& pages) {
    // Stops 70 above the card's lower edge to leave the button row free.
    SceneObject& holder = box(name, card, {0, 0}, {card_size.x, card_size.y - 70}, engine::ui::Color::clear());
    auto& tutorial = holder.add_component<Tutorial>();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SceneObject& page = box("Page" + std::to_string(i + 1), holder, {0, 0}, {card_size.x, card_size.y - 70},
                                engine::ui::Color::clear());
        build_page(page, pages[i]);
        // Pages share one position, so they start hidden to keep them from being drawn over each
        // other.
        page.set_active(false);
        tutorial.TutorialPages.emplace_back(&page);
    }
    holder.set_active(false);
    return tutorial;
}

}  // namespace

TutorialManager& build_simulator_tutorials(SceneObject& host, SceneObject& frame, float margin, float top) {
    // A shade over the whole view takes every press meant for what lies below it.
    SceneObject& overlay = box("TutorialSystem", frame, {margin, top}, {0, 0}, Palette::shade);
    auto& area = engine::ui::rect_of(overlay);
    // The anchors span the whole frame and the offsets cut the margins back, so the shade grows
    // with the window; the size of zero given to box is replaced by this.
    area.set_anchors({0, 0}, {1, 1});
    area.set_offset_min({margin, top});
    area.set_offset_max({-margin, -margin});
    // The button handlers below keep a reference to this manager, so it has to live as long as the
    // card.
    auto& manager = host.add_component<TutorialManager>();
    manager.tutorialSystem = &overlay;

    SceneObject& card = box("Card", overlay, {0, 0}, card_size, Palette::panel);
    auto& card_rect = engine::ui::rect_of(card);
    // Anchors and pivot in the middle keep the card centred at every size of the overlay.
    card_rect.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    card_rect.set_pivot({0.5f, 0.5f});
    card_rect.set_anchored_position({0, 0});

    manager.homeTutorial = &build_tutorial(
        "HomeTutorial", card,
        {{"", "Pick a robot", "Touch a robot in the list on the left. It is the robot your blocks will drive."},
         {"\u25A6", "Pick a map",
          "Choose where your robot drives: a line to follow, colours, obstacles, a maze or a floor to draw on."},
         {"\u25B6", "Press Start", "Start puts your robot on the map and opens the player page."}});
    manager.playerTutorial = &build_tutorial(
        "PlayerTutorial", card,
        {{"\u25B6", "Run your program",
          "\u25B6 runs your blocks on the robot. \u2016 pauses it. \u25A0 stops it and puts the robot back at the start."},
         {"\u25CE", "Look around",
          "Drag in the picture to turn around the robot and roll the mouse wheel to come closer. \u25CE follows the "
          "robot, \u2299 looks at it, \u25A3 looks from above."},
         {"\u25C9", "See what the robot senses",
          "\u2630 lists the robot's parts with their ports. \u25C9 shows or hides what the sensors see."},
         {"\u2699", "Change the robot",
          "\u2699 opens the configuration page. \u25C0 goes back to choose another robot or map."}});
    manager.configTutorial = &build_tutorial(
        "ConfigTutorial", card,
        {{"", "Pick a part", "Click a part of the robot to choose it. Its name and its port show up."},
         {"\u21C4", "Give it another port", "Choose a new port in the list and press Accept. Decline keeps the old one."},
         {"\u2709", "Read the messages", "When two parts share one port, the box at the bottom tells you which ones."}});

    // 300 - 60 = 240, ten below the end of the page holders at 230; a button 44 tall then ends at
    // 284.
    const float row = card_size.y - 60;
    manager.previousPage =
        &button("Previous", card, "Previous", {20, row}, {150, 44}, [&manager] { manager.PreviousTutorialPage(); },
                Palette::quiet_button, 20)
             .object();
    manager.nextPage =
        &button("Next", card, "Next", {card_size.x - 170, row}, {150, 44}, [&manager] { manager.NextTutorialPage(); },
                Palette::button, 20)
             .object();
    // Centred at 210 to 370, between Previous, which ends at 170, and Next, which starts at 410.
    button("Close", card, "Got it", {card_size.x / 2 - 80, row}, {160, 44}, [&manager] { manager.HideTutorial(); },
           Palette::accent, 20);
    overlay.set_active(false);
    return manager;
}
