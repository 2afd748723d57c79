// The shell's screens with the real fonts' metrics, in every language: every text is on the
// screen, none runs out of its box and each stands out from what is drawn behind its letters
// (4.5:1). Each screen is also written as a PNG (into ZZ_SCREENSHOT_DIR when set) to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <fstream>
#include <vector>

#include "EngineHarness.h"
#include "RenderTestScene.h"
#include "TextContrast.h"
#include "UiDriver.h"
#include "app/SceneFlow.h"
#include "foundation/state/Inventory.h"
#include "foundation/state/Panel_Animation.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TtfTextMeasurer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Ui.h"
#include "link/Manager.h"
#include "robot/Dataset.h"
#include "link/UIManager.h"
#include "robot/UI_ManagerLWX.h"
#include "testing/Screenshot.h"

namespace {

// The contrast check judges what is drawn: a small screen per case, one text on it.
TEST(TextContrastCheck, JudgesTheLettersAgainstWhatIsDrawnBehindThem) {
    using engine::ui::Color;
    const Color orange = Color::rgba8(0xFF, 0x98, 0x00), blue = Color::rgba8(0x15, 0x65, 0xC0);
    const struct {
        const char* name;
        Color fill;
        engine::Vec2 fill_size;  // the picture under the text's box, from its left edge
        Color text;
        bool readable;
    } cases[] = {
        {"white on an orange button", orange, {300, 40}, Color::white(), false},
        {"dark words on the same button", orange, {300, 40}, Color::rgba8(0x1A, 0x1A, 0x1A), true},
        {"white on a block's blue", blue, {300, 40}, Color::white(), true},
        {"white running off the blue onto the white page", blue, {40, 40}, Color::white(), false},
        {"white on white", Color::white(), {300, 40}, Color::white(), false},
    };
    for (const auto& c : cases) {
        testing_support::EngineHarness harness;
        engine::SceneObject& screen = testing_support::make_render_canvas(320, 60);
        testing_support::make_coloured_image("Page", screen, {0, 0}, {320, 60}, Color::white());
        testing_support::make_coloured_image("Button", screen, {10, 10}, c.fill_size, c.fill);
        testing_support::make_label("Words", screen, {10, 10}, {300, 40}, "Connect the robot", 24, c.text);
        const auto found = testing_support::text_contrasts();
        ASSERT_EQ(found.size(), 1u) << c.name;
        EXPECT_EQ(found[0].ratio >= 4.5f, c.readable) << c.name << ": " << found[0].ratio;
    }
}

// A language and a window shape.
struct ScreensCase {
    int language;
    int width;
    int height;
};

class ShellScreens : public ::testing::TestWithParam<ScreensCase> {
protected:
    void SetUp() override {
        engine::ui::Screen::set_size(GetParam().width, GetParam().height);
        engine::ui::TextMeasurer::set_current(std::make_shared<engine::render::TtfTextMeasurer>(fonts));
        PhraseStore::instance().clear();
        engine::Settings::set_int("lang", GetParam().language);
        register_application_scenes(harness.engine());
        harness.load(Splash_Scene);
    }
    void TearDown() override {
        PhraseStore::instance().clear();
        engine::ui::TextMeasurer::set_current(nullptr);
        engine::ui::Screen::set_size(engine::ui::Screen::default_width, engine::ui::Screen::default_height);
    }

    // The part of a text that the masks of its scroll views let through; empty when none.
    static engine::ui::Rect shown_part(const engine::ui::Text& text, engine::ui::Rect on_screen) {
        for (const engine::SceneObject* o = text.object().parent(); o; o = o->parent())
            if (o->get_component<engine::ui::RectMask>())
                on_screen = engine::ui::Rect::intersection(on_screen, engine::ui::rect_of(*o).screen_rect());
        return on_screen;
    }

    // Every shown text is on the screen and fits its box: its lines neither stick out sideways nor below.
    void expect_texts_fit(const std::string& screen) {
        engine::ui::refresh_layout();
        for (engine::SceneObject* root : engine::SceneObject::roots())
            for (auto* text : root->get_components_in_children<engine::ui::Text>()) {
                if (!text->object().active_in_hierarchy() || text->plain_text().empty()) continue;
                const auto& rect = engine::ui::rect_of(text->object());
                const auto box = rect.rect();
                const engine::ui::Rect on_screen = shown_part(*text, rect.screen_rect());
                if (on_screen.width <= 0 || on_screen.height <= 0) continue;
                // Floating panels (context panel, tips, keypad) hide by parking far outside the screen.
                if (on_screen.left() > 2.0f * engine::ui::Screen::width() || on_screen.top() > 2.0f * engine::ui::Screen::height())
                    continue;
                EXPECT_TRUE(on_screen.left() >= -0.5f && on_screen.top() >= -0.5f &&
                            on_screen.right() <= engine::ui::Screen::width() + 0.5f &&
                            on_screen.bottom() <= engine::ui::Screen::height() + 0.5f)
                    << screen << ": \"" << text->plain_text() << "\" is off the screen at " << text->object().path();
                const auto lines = text->lines();
                float widest = 0;
                for (const auto& line : lines) widest = std::max(widest, line.width);
                // A one-line text under a mask (a long path showing its end) is cut on purpose.
                if (text->horizontal_overflow() == engine::ui::HorizontalOverflow::Overflow &&
                    text->object().parent() && text->object().parent()->get_component<engine::ui::RectMask>())
                    widest = std::min(widest, box.width);
                const float height = text->line_height() * static_cast<float>(lines.size());
                EXPECT_LE(widest, box.width + 0.5f) << screen << ": \"" << text->plain_text() << "\" at " << text->object().path();
                EXPECT_LE(height, box.height + 0.5f) << screen << ": \"" << text->plain_text() << "\" at " << text->object().path();
            }
        for (const auto& shown : testing_support::text_contrasts())
            EXPECT_GE(shown.ratio, 4.5f) << screen << ": \"" << shown.words << "\" is hard to read at " << shown.path;
        const char* folder = std::getenv("ZZ_SCREENSHOT_DIR");
        const auto file = (folder ? std::filesystem::path(folder) : harness.root_folder()) /
                          (screen + "-" + std::to_string(GetParam().language) + "-" + std::to_string(GetParam().width) + "x" +
                           std::to_string(GetParam().height) + ".png");
        EXPECT_TRUE(testing_support::screenshot(file).has_value()) << file;
    }

    // From the splash through the first-run panels to the main menu, each screen checked when asked.
    void reach_menu(bool check) {
        harness.step(0.5);
        if (check) expect_texts_fit("splash");
        harness.step(1.7);
        ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
        if (check) expect_texts_fit("agreement");
        ui.click("Menu_Canvas/Agreement_Panel/Card/Accept");
        harness.frames(2);
        if (check) expect_texts_fit("privacy");
        ui.click("Privacy_Canvas/Privacy_Notice/Card/Understood");
        harness.frames(2);
        if (check) expect_texts_fit("language");
        const std::array<const char*, 3> buttons{"English", "Português", "Español"};
        ui.click(std::string("Menu_Canvas/Language_Panel/Card/Languages/") +
                 buttons.at(static_cast<std::size_t>(GetParam().language)));
        harness.frames(3);
        if (check) expect_texts_fit("menu");
    }

    std::shared_ptr<engine::render::FontLibrary> fonts = std::make_shared<engine::render::FontLibrary>();
    testing_support::EngineHarness harness;
    testing_support::UiDriver ui{harness};
};

TEST_P(ShellScreens, EveryTextFitsFromTheSplashToTheEditorAndBack) {
    reach_menu(true);
    ui.click("Menu_Canvas/Boards/DORV");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    expect_texts_fit("editor");
    Panel_Animation::Instance->Set_Error_Message_Text("Motors go on the ports A, B and C.");
    harness.step(0.5);
    expect_texts_fit("editor-message");
    Panel_Animation::Play_Close_Panel(*Panel_Animation::Instance->error_message_Panel);
    harness.step(0.5);
    harness.require("Editor_Panels/Error_Message_Panel/Message").get_component<engine::ui::Text>()->set_text("");
    ui.click("Editor_Canvas/Toolbar/Settings");
    harness.frames(2);
    expect_texts_fit("settings");
    ui.click("Editor_Panels/Settings_Panel/Card/Close");
    harness.frames(2);
    EXPECT_FALSE(harness.require("Editor_Panels/Settings_Panel").active_in_hierarchy());
    ui.click("Drop_Panel/Viewport/Graphs");
    harness.frames(2);
    expect_texts_fit("data-log");
    ui.key(engine::ui::Key::Escape);
    harness.frames(2);
    EXPECT_FALSE(harness.require("Data_Log_Canvas/Data_Log_Panel").active_in_hierarchy()) << "Escape closes it";
    ui.click("Editor_Canvas/Toolbar/Home");
    harness.frames(2);
    ASSERT_EQ(engine::Scenes::active_name(), "MainMenu");
    expect_texts_fit("home");
}

// The file dialog opened in a folder deep down a long path, beside a program: the end of the
// path, where the user is, shows in the address bar.
TEST_P(ShellScreens, TheFileDialogInADeepFolderShowsWhereItIs) {
    reach_menu(false);
    ui.click("Menu_Canvas/Boards/DORV");
    harness.frames(3);
    ASSERT_EQ(engine::Scenes::active_name(), "Editor");
    const auto deep = harness.root_folder() / "documents" / "School year 2026" / "Class 4B" / "Robot lessons" /
                      "Week twelve" / "Line sensors";
    std::filesystem::create_directories(deep / "Old tries");
    std::ofstream(deep / "Follow the line.qvtm") << "x";
    ui.click("Editor_Canvas/Toolbar/Open");
    harness.frames(2);
    const std::string address = "File_Browser_Canvas/File_Browser/Card/Address";
    ui.click(address);
    auto* field = harness.require(address).get_component<engine::ui::InputField>();
    ASSERT_NE(field, nullptr);
    field->select_all();
    ui.type(deep.string());
    ui.key(engine::ui::Key::Enter);
    harness.frames(3);
    const engine::ui::Text* shown = field->text_component();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->plain_text().find("Line sensors"), std::string::npos)
        << "the address bar shows \"" << shown->plain_text() << "\"";
    expect_texts_fit("file-dialog");
}

// Where a header item shows on the screen: a text where its lines are drawn in its box, anything
// else its whole rectangle.
engine::ui::Rect shown_rect(const engine::SceneObject& item) {
    const auto& rect = engine::ui::rect_of(item);
    const engine::ui::Rect on_screen = rect.screen_rect();
    const auto* text = item.get_component<engine::ui::Text>();
    if (!text || item.get_component<engine::ui::Button>()) return on_screen;
    const float scale = rect.rect().width > 0 ? on_screen.width / rect.rect().width : 1;
    float widest = 0;
    for (const auto& line : text->lines()) widest = std::max(widest, line.width);
    const float width = widest * scale, height = text->line_height() * scale * static_cast<float>(text->lines().size());
    const int column = static_cast<int>(text->alignment()) % 3, row = static_cast<int>(text->alignment()) / 3;
    return {on_screen.x + (on_screen.width - width) * 0.5f * static_cast<float>(column),
            on_screen.y + (on_screen.height - height) * 0.5f * static_cast<float>(row), width, height};
}

// The shown texts, buttons and pictures of a header row: the object's active children that lie
// wholly between its top and `below` (in the object's units). A picture is an image of its own or
// of one of its children (a link light shows one of two).
std::vector<const engine::SceneObject*> header_items(const engine::SceneObject& row, float below) {
    const auto shows_picture = [](const engine::SceneObject& object) {
        const auto shown = [](const engine::SceneObject& o) {
            const auto* image = o.get_component<engine::ui::Image>();
            return o.active_in_hierarchy() && image && image->color().a > 0;
        };
        const auto children = object.children();
        return shown(object) ||
               std::any_of(children.begin(), children.end(), [&shown](const engine::SceneObject* child) { return shown(*child); });
    };
    std::vector<const engine::SceneObject*> items;
    const engine::ui::Rect header = engine::ui::rect_of(row).rect();
    for (const engine::SceneObject* child : row.children()) {
        if (!child->active_in_hierarchy()) continue;
        const engine::ui::Rect r = engine::ui::rect_of(*child).screen_rect();
        const engine::ui::Rect row_on_screen = engine::ui::rect_of(row).screen_rect();
        const float scale = header.height > 0 ? row_on_screen.height / header.height : 1;
        if (r.top() < row_on_screen.top() - 0.5f || r.bottom() > row_on_screen.top() + below * scale + 0.5f) continue;
        const auto* text = child->get_component<engine::ui::Text>();
        if (child->get_component<engine::ui::Button>() || (text && !text->plain_text().empty()) || shows_picture(*child))
            items.push_back(child);
    }
    return items;
}

// No two of the items touch, nor come closer sideways than `gap` pixels.
void expect_apart(const std::vector<const engine::SceneObject*>& items, float gap, const std::string& where) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            engine::ui::Rect a = shown_rect(*items[i]);
            a = {a.x - gap, a.y, a.width + 2 * gap, a.height};
            EXPECT_FALSE(a.overlaps(shown_rect(*items[j]))) << where << ": " << items[i]->path() << " and " << items[j]->path() << " touch";
        }
}

// What a board's connection shows, as the USB link shows it once the board answered.
void show_connected_board() {
    Inventory& registry = *Inventory::Instance;
    engine::SceneObject* link = engine::SceneObject::find("USBsend", true);
    ASSERT_TRUE(link && link->get_component<UIManager>());
    link->get_component<UIManager>()->DeviceConnected_UI();
    // The robot scene's own panels answer the same connection over the cable.
    if (UI_ManagerLWX* robot = UI_ManagerLWX::instance) {
        Dataset::connectionStatus = Connection_Status::USB_CONNECTED;
        robot->OnConnected_UI();
        Dataset::connectionStatus = Connection_Status::NOT_CONNECTED;
    }
    for (engine::SceneObject* shown : {registry.Disconnect_Button.get(), Manager::Instance->GamePad_Button.get(),
                                       registry.Play_Button_Sarvento.get()})
        if (shown) shown->set_active(true);
}

// Every edition's editor in every language and window shape, with no board and with one connected:
// the texts, buttons and pictures of the toolbar, of the port panel's header and over the program
// area keep clear of each other, and no strip is cut by the window's edge.
class EditorHeaders : public ShellScreens {};

TEST_P(EditorHeaders, TitlesAndButtonsNeverOverlapAndStayOnTheScreen) {
    reach_menu(false);
    for (const char* board : {"DORV", "VEKA", "Sarvento", "KALMO", "Blue DORV", "Quillan robot"}) {
        ui.click(std::string("Menu_Canvas/Boards/") + board);
        harness.frames(3);
        ASSERT_NE(engine::Scenes::active_name(), "MainMenu") << board;
        Panel_Animation::Instance->Set_Error_Message_Text(
            "The board did not answer. Check that it is switched on and that its cable is plugged in.");
        harness.step(0.5);
        engine::ui::refresh_layout();
        const engine::ui::Rect window{0, 0, static_cast<float>(engine::ui::Screen::width()),
                                      static_cast<float>(engine::ui::Screen::height())};
        // 4 canvas units, in pixels: the canvas scales by the window's narrower side against 1280 x 720.
        const float gap = 4 * std::min(window.width / 1280, window.height / 720);
        for (const char* strip : {"Editor_Canvas/Toolbar", "Editor_Canvas/Ports", "Editor_Panels/Error_Message_Panel"}) {
            const engine::ui::Rect whole = engine::ui::rect_of(harness.require(strip)).screen_rect();
            EXPECT_EQ(engine::ui::Rect::intersection(whole, window), whole) << board << ": " << strip << " is cut by the window's edge";
        }
        const auto check_rows = [&](const std::string& state) {
            engine::ui::refresh_layout();
            for (const auto& [row, below] : {std::pair{"Editor_Canvas/Toolbar", 80.0f}, std::pair{"Editor_Canvas/Ports", 60.0f}})
                expect_apart(header_items(harness.require(row), below), gap, board + (": " + state));
            // Over the program area's top edge: Graphs, the zoom buttons, the Sarvento board's own
            // controls and the connected board's buttons (the robot's receive in the robot scene).
            std::vector<const engine::SceneObject*> over_program{&harness.require("Drop_Panel/Viewport/Graphs")};
            const char* receive_row =
                harness.find("Drop_Panel/Viewport/Board_Controls") ? "Drop_Panel/Viewport/Board_Controls" : "Drop_Panel/Viewport/Robot_Receive";
            for (const char* row : {"Drop_Panel/Viewport/Zoom", receive_row, "Sarvento_Controls/Controls"})
                for (const auto* item : header_items(harness.require(row), 48)) over_program.push_back(item);
            expect_apart(over_program, gap, board + (": " + state));
            // A new program's Start block stays clear of them: a child must see where to begin.
            const engine::SceneObject& start = harness.require("Drop_Panel/Viewport/Drop_Content/Start-Block");
            for (const auto* item : over_program)
                EXPECT_FALSE(shown_rect(*item).overlaps(shown_rect(start))) << board << ": " << state << ": " << item->path() << " covers the Start block";
        };
        check_rows("not connected");
        expect_texts_fit(std::string("editor-") + board);
        show_connected_board();
        harness.frames(2);
        check_rows("connected");
        expect_texts_fit(std::string("editor-connected-") + board);
        ui.click("Editor_Canvas/Toolbar/Home");
        harness.frames(3);
        ASSERT_EQ(engine::Scenes::active_name(), "MainMenu") << board;
    }
}

std::string case_name(const ::testing::TestParamInfo<ScreensCase>& info) {
    const std::array<const char*, 3> names{"English", "Portuguese", "Spanish"};
    return std::string(names.at(static_cast<std::size_t>(info.param.language))) + "_" + std::to_string(info.param.width) +
           "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellScreens,
                         ::testing::Values(ScreensCase{0, 1280, 800}, ScreensCase{1, 1280, 800}, ScreensCase{2, 1280, 800},
                                           ScreensCase{2, 1024, 768}, ScreensCase{1, 1920, 1080}, ScreensCase{2, 2560, 1080},
                                           ScreensCase{0, 1024, 640}, ScreensCase{2, 1024, 640}),
                         case_name);

INSTANTIATE_TEST_SUITE_P(Languages, EditorHeaders,
                         ::testing::Values(ScreensCase{0, 1280, 800}, ScreensCase{1, 1280, 800}, ScreensCase{2, 1280, 800},
                                           ScreensCase{1, 1024, 640}, ScreensCase{2, 1024, 640}, ScreensCase{0, 1920, 1080}),
                         case_name);

}  // namespace
