/*
 * Lays out the simulator's window and fills it on demand. build_simulator_window makes the frame,
 * title strip, view, resize edges and tab, and leaves a callback in the WindowShelf; that callback
 * runs build_contents, which makes the 3D world, then the pages over its picture, then the
 * tutorial overlay. The world comes first because the home page lists its maps and robots and the
 * player page drives its camera. Parts are joined by pointers stored in components and by
 * references captured in button handlers, so the captured components must outlive the buttons.
 */
#include "app/simulator/SimulatorWindow.h"

#include "app/simulator/ConfigPageBuilder.h"
#include "app/simulator/ConfigPageUI.h"
#include "app/simulator/FeedbackOverlayBuilder.h"
#include "app/simulator/HomePageUI.h"
#include "app/simulator/HowToManager.h"
#include "app/simulator/LiveFeedbackManager.h"
#include "app/simulator/PlayerPageUI.h"
#include "app/simulator/RobotUI.h"
#include "app/ShellUi.h"
#include "app/simulator/SimulatorTutorials.h"
#include "app/simulator/UIPageManager.h"
#include "app/simulator/WindowShelf.h"
#include "app/simulator/WindowShelfHandle.h"
#include "foundation/state/Inventory.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/CameraView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Ui.h"
#include "engine/world/Camera.h"
#include "engine/world/Light.h"
#include "sim/world/CameraController.h"
#include "sim/world/InteractionHandler.h"
#include "sim/world/MapBuilder.h"
#include "sim/world/MapManager.h"
#include "sim/world/Robot.h"
#include "sim/world/RobotBuilder.h"
#include "sim/world/RobotKeysController.h"
#include "sim/world/RobotManager.h"
#include "sim/world/RobotModel.h"
#include "sim/world/SimulationCompiler.h"
#include "sim/world/SimulationManager.h"

using engine::SceneObject;
using engine::Vec2;
using namespace shell_ui;

namespace {

// At this size the view gets 660 - 2 * 10 = 640 across and 500 - 40 - 44 - 10 = 406 down, close to
// the view_size for which the pages are laid out. Changing one of these measures means checking
// the others.
constexpr Vec2 window_size{660, 500};
constexpr float title_height = 44, tab_height = 40, view_margin = 10;
// The editor's toolbar above the program area, and where the tab stands in the window: its screen x
// is 280 on the 1280-wide canvas, the window being centred.
constexpr float toolbar_height = 80, tab_x = 280 - (640 - window_size.x / 2);
constexpr Vec2 view_size{640, 400};

// What the page builders need from the finished world, as plain pointers that own nothing.
// configuration_map is null when its file could not be built.
struct World {
    SceneObject* root;
    CameraController* camera;
    engine::world::Camera* eye;
    Map* configuration_map;
    engine::world::Light* sky;
    RobotManager* robots;
    MapManager* maps;
};

// Each map and robot file is built in its own try block, so a file that throws is logged and left
// out while the rest still load.
World build_world() {
    SceneObject& root = SceneObject::create("Simulator_World");
    auto& maps = SceneObject::create("MapManager", &root).add_component<MapManager>();
    for (const auto& file : MapBuilder::files()) {
        try {
            // A throwing build never reaches push_back, so AllMaps holds finished maps only.
            maps.AllMaps.push_back(&MapBuilder::build(file, &root));
        } catch (const std::exception& e) {
            engine::Log::error(e.what());
        }
    }
    // Kept apart from AllMaps, from which the home page makes its entries; it goes to the
    // configuration page instead.
    Map* configuration = nullptr;
    try {
        configuration = &MapBuilder::build(engine::Paths::streaming_assets() / "maps" / "ConfigurationMap.json", &root);
    } catch (const std::exception& e) {
        engine::Log::error(e.what());
    }
    auto& robots = SceneObject::create("RobotManager", &root).add_component<RobotManager>();
    for (const auto& file : RobotModel::files()) {
        try {
            Robot& robot = RobotBuilder::build(RobotModel::read(file), &root);
            robot.object().add_component<RobotKeysController>();
            // Robots wait hidden until Start_SimulatorPlayer activates the chosen one.
            robot.object().set_active(false);
            robots.AllRobots.push_back(&robot);
        } catch (const std::exception& e) {
            engine::Log::error(e.what());
        }
    }
    SceneObject& sun = SceneObject::create("Sun", &root);
    sun.transform().set_local_rotation(engine::Quat::euler({50, -30, 0}));
    sun.add_component<engine::world::Light>(engine::world::LightKind::Directional).intensity = 0.75f;
    // Returned in World because the configuration page is given this light.
    auto& sky = SceneObject::create("Sky", &root).add_component<engine::world::Light>(engine::world::LightKind::Ambient);
    sky.intensity = 0.45f;

    SceneObject& pivot = SceneObject::create("CameraPivot", &root);
    SceneObject& eye = SceneObject::create("VirtualCamera", &pivot);
    // The eye sits 30 behind its parent, so turning the pivot swings the camera round the pivot's
    // position and moving the pivot carries the camera along.
    eye.transform().set_local_position({0, 0, -30});
    auto& camera = eye.add_component<engine::world::Camera>();
    camera.pixel_width = static_cast<int>(view_size.x);
    camera.pixel_height = static_cast<int>(view_size.y);
    auto& controller = pivot.add_component<CameraController>();
    controller.CameraTarget = &pivot;
    controller.VirtualCamera = &eye;
    // Off until the player page switches it on in Start_SimulatorPlayer.
    eye.set_active(false);
    SceneObject& simulator = SceneObject::create("Simulator", &root);
    auto& simulation = simulator.add_component<SimulationManager>();
    // The same pivot and eye as the CameraController's, so both components act on one camera.
    simulation.CameraTarget = &pivot;
    simulation.VirtualCamera = &eye;
    simulation.DirectionalLight = &sun;
    simulator.add_component<SimulationCompiler>();
    return {&root, &controller, &camera, configuration, &sky, &robots, &maps};
}

// Keeps a row at the parent's lower edge, as wide as the parent, height tall.
void stick_to_bottom(SceneObject& row, float height) {
    auto& r = engine::ui::rect_of(row);
    // Read before the anchors change, since both values are relative to them. With anchors and
    // pivot at y = 1, a position of 0 puts the row's lower edge on the parent's.
    const float left = r.anchored_position().x, width = r.size_delta().x;
    r.set_anchors({0, 1}, {0, 1});
    r.set_pivot({0, 1});
    r.set_anchored_position({left, 0});
    r.set_size_delta({width, height});
}

// At 36 tall and placed 4 down, an icon ends at 40, inside both the 44 of the title strip and the
// 44 of the control bar.
engine::ui::Button& icon(const std::string& name, SceneObject& parent, const std::string& glyph, Vec2 at,
                         std::function<void()> on_click) {
    return button(name, parent, glyph, at, {40, 36}, std::move(on_click), Palette::quiet_button, 22);
}

// Asks before an example program takes the place of the child's program.
SceneObject& build_replace_prompt(SceneObject& page, HomePageUI& home, UIPageManager& pages) {
    // Centred in the page's nominal width: 100 + 440 + 100 = 640.
    SceneObject& prompt = box("Replace_Program_Panel", page, {100, 110}, {440, 180}, Palette::bar);
    label("Question", prompt, "The example program will take the place of your program. Replace it?", {10, 6}, {420, 100},
          20, Palette::light_text);
    // The two answers go to different objects: replacing is handled by the page switcher, keeping
    // by the home page.
    button("Replace", prompt, "Replace", {20, 116}, {190, 48}, [&pages] { pages.OnClick_ReplaceProgram(); }, Palette::accent, 20);
    button("Keep", prompt, "Keep my program", {230, 116}, {190, 48}, [&home] { home.OnClick_KeepProgram(); },
           Palette::quiet_button, 20);
    prompt.set_active(false);
    return prompt;
}

// The map entries have to exist before the robot entries, because each robot looks its maps up
// among them by object name.
void build_home_page(SceneObject& page, UIPageManager& pages, const World& world) {
    fill("Shade", page, Palette::panel);
    auto& home = page.add_component<HomePageUI>();
    label("Title", page, "Choose a robot and a map", {0, 6}, {view_size.x, 40}, 24);
    label("RobotsTitle", page, "Robot", {10, 46}, {300, 30}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    SceneObject& robots = box("RobotList", page, {10, 78}, {300, 250}, engine::ui::Color::clear());
    label("MapsTitle", page, "Map", {330, 46}, {300, 30}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    SceneObject& maps = box("MapList", page, {330, 78}, {300, 250}, engine::ui::Color::clear());
    home.robotList = &robots;
    home.mapList = &maps;
    // The robots the board offers stand one under the other, without gaps for the hidden ones.
    for (SceneObject* list : {&robots, &maps}) {
        auto& column = list->add_component<engine::ui::VerticalLayoutGroup>();
        column.set_spacing(4);
        column.set_child_force_expand_height(false);
    }
    for (Map* map : world.maps->AllMaps) {
        // The untranslated name is both the entry's object name and the value passed to
        // Select_Map; the phrase is only the caption. The later searches by name depend on this.
        // The handler copies the name, as the local ends with the loop pass.
        const std::string name = map->object().name();
        button(name, maps, HomePageUI::Map_Phrase(name), {}, {300, 38}, [&home, name] { home.Select_Map(name); }, Palette::button, 18);
    }
    const auto maps_of_robots = MapManager::maps_of_robots();
    for (Robot* robot : world.robots->AllRobots) {
        const std::string name = robot->object().name();
        auto& entry = button(name, robots, HomePageUI::Robot_Phrase(name), {}, {300, 38}, [&home, name] { home.Select_Robot(name); },
                             Palette::button, 18);
        auto& offers = entry.object().add_component<RobotUI>();
        // Maps listed for the robot but without an entry, such as one whose file failed to build,
        // are skipped. If that leaves none, the fallback below offers every map here too.
        if (auto offered = maps_of_robots.find(name); offered != maps_of_robots.end())
            for (const std::string& map : offered->second)
                if (SceneObject* map_entry = maps.find_child(map)) offers.MyMaps.emplace_back(map_entry);
        // A robot the file does not name is offered every map.
        if (offers.MyMaps.empty())
            for (SceneObject* map_entry : maps.children()) offers.MyMaps.emplace_back(map_entry);
    }
    home.selectedRobotLabel = &plain_label("SelectedRobot", page, {10, 336}, {300, 30}, 20);
    home.selectedMapLabel = &plain_label("SelectedMap", page, {330, 336}, {300, 30}, 20);
    auto& example = check_box("ExampleProgram", page, "Example program", {10, 366}, {220, 32});
    // In a page 400 tall the row starts at 400 - 34 = 366, the position it was made with; from
    // then on it follows the lower edge.
    stick_to_bottom(example.object(), 34);
    home.exampleProgram = &example;
    // The page switcher and the home page share this one toggle, so there is a single state for
    // the example choice.
    pages.HomePage_Example_Toggle = &example;
    SceneObject& start = button("Start", page, "Start", {240, 366}, {160, 32}, [&home] { home.OnClick_StartSimulation(); },
                                Palette::accent, 20)
                             .object();
    stick_to_bottom(start, 34);
    SceneObject& prompt = build_replace_prompt(page, home, pages);
    // The prompt is opened through the Inventory; without one it stays hidden on the page.
    if (Inventory::Instance) Inventory::Instance->Replace_Program_Panel = &prompt;
    pages.HomePage = &page;
}

// One legend: its lines, one under the other, over the middle of the view.
SceneObject& legend(const std::string& name, SceneObject& page, const std::vector<std::string>& lines) {
    const float line_height = 34;
    // Ten units stay free above and below the lines: five lines give 20 + 5 * 34 = 190.
    SceneObject& view = box(name, page, {80, 70}, {480, 20 + line_height * static_cast<float>(lines.size())}, Palette::shade);
    for (std::size_t i = 0; i < lines.size(); ++i)
        label("Line" + std::to_string(i), view, lines[i], {14, 10 + line_height * static_cast<float>(i)}, {452, line_height}, 18,
              Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    view.set_active(false);
    return view;
}

// At the view's upper right: the legend button, the record button and the speeds of the world.
void build_view_tools(SceneObject& page, PlayerPageUI& player) {
    SceneObject& tools = box("ViewTools", page, {view_size.x - 270, 6}, {264, 36}, engine::ui::Color::clear());
    // Keeps the strip 6 from the view's right and upper edges when the view grows; at the nominal
    // width it already ends at 370 + 264 = 634.
    pin_top_right(tools, {-6, 6});
    auto& how_to = page.add_component<HowToManager>();
    how_to.Legend_View_Mouse = &legend("Legend_View_Mouse", page,
                                       {"Right button: turn the view", "Middle button: move the view", "Wheel: come closer or go further",
                                        "Click a sensor: it senses until clicked again", "W A S D: drive while no program runs"});
    how_to.Legend_View_Touch = &legend("Legend_View_Touch", page,
                                       {"One finger: turn the view", "Two fingers: move the view and come closer",
                                        "Tap a sensor: it senses until tapped again"});
    auto& legend_button = icon("ShowLegend", tools, "?", {0, 0}, [&player] { player.OnClick_ShowLegendBtn(); });
    // Relies on button() putting its caption in a child named Label.
    how_to.Legend_Icon = legend_button.object().find_child("Label")->get_component<engine::ui::Text>();
    // Recording is not offered yet: the button stands dimmed and does nothing.
    auto& record = icon("Record", tools, "\u25CF", {44, 0}, [&player] { player.OnClick_RecordBtn(); });
    record.set_interactable(false);
    player.Record_Icon = &record.object();
    // The unchosen colour is the one the speed buttons are made with, so no button looks chosen
    // until show_time_scale runs.
    player.TimeScale_Chosen = Palette::accent;
    player.TimeScale_Other = Palette::quiet_button;
    struct Speed {
        float factor;
        const char *name, *caption;
    };
    // Starts after the legend button (0 to 40) and the record button (44 to 84). The three speeds
    // stand at 96, 152 and 208, the last ending at 262 of the strip's 264.
    float x = 96;
    for (const Speed& speed : {Speed{0.5f, "Speed_Half", "0.5\u00D7"}, Speed{1, "Speed_Normal", "1\u00D7"}, Speed{2, "Speed_Double", "2\u00D7"}}) {
        const float factor = speed.factor;
        auto& control = button(speed.name, tools, speed.caption, {x, 0}, {54, 36},
                               [&player, factor] { player.OnClick_ChangeTimeScale(factor); }, Palette::quiet_button, 18);
        // The factor stored here and the one the handler passes must be equal, since
        // show_time_scale finds the chosen button by comparing the stored factor with the engine's
        // scale.
        player.TimeScaleButtons.emplace_back(factor, control.object().get_component<engine::ui::Image>());
        x += 56;
    }
}

void build_player_page(SceneObject& page, UIPageManager& pages, CameraController& camera) {
    auto& player = page.add_component<PlayerPageUI>();
    // Along the view's lower edge, however large the window is.
    SceneObject& bar = box("Controls", page, {0, view_size.y - 44}, {view_size.x, 44}, Palette::shade);
    stick_to_bottom(bar, 44);
    // Play and Pause lie on the same spot with the same handler; show_playback shows one and hides
    // the other.
    player.Play_Icon = &icon("Play", bar, "\u25B6", {4, 4}, [&player] { player.OnClick_PlayPauseBtn(); }).object();
    player.Pause_Icon = &icon("Pause", bar, "\u2016", {4, 4}, [&player] { player.OnClick_PlayPauseBtn(); }).object();
    icon("Stop", bar, "\u25A0", {48, 4}, [&player] { player.OnClick_StopBtn(); });
    camera.FollowCamera_Icon = &icon("Follow", bar, "\u25CE", {110, 4}, [&camera] { camera.ChangeCameraState(); }).object();
    camera.FreeCamera_Icon = &icon("Free", bar, "\u25CB", {110, 4}, [&camera] { camera.ChangeCameraState(); }).object();
    // Follow and Free also share one spot, so one of them has to start hidden.
    camera.FreeCamera_Icon->set_active(false);
    icon("Focus", bar, "\u2299", {154, 4}, [&camera] { camera.CameraInstantFocus(); });
    icon("TopView", bar, "\u25A3", {198, 4}, [&camera] { camera.CameraTopView(); });
    // Start_SimulatorPlayer shows or hides this button according to the map.
    player.EraserButton = &button("Eraser", bar, "Eraser", {250, 4}, {110, 36}, [&player] { player.OnClick_EraserButton(); },
                                  Palette::accent, 18)
                               .object();
    // The overlay of parts and variables, over the view's upper left.
    auto& feedback = page.add_component<LiveFeedbackManager>();
    build_feedback_overlay(page, feedback, 50);
    // Fetches the glyph's graphic, not the button's background, so that the feedback manager
    // colours the sign itself.
    const auto glyph = [](engine::ui::Button& control) {
        return control.object().find_child("Label")->get_component<engine::ui::Graphic>();
    };
    feedback.TextFeedback_Icon = glyph(icon("TextFeedback", bar, "\u2630", {366, 4}, [&feedback] { feedback.ShowTextFeedback(); }));
    feedback.VisualFeedback_Icon =
        glyph(icon("VisualFeedback", bar, "\u25C9", {410, 4}, [&feedback] { feedback.ShowVisualFeedback(); }));
    player.TimerView = &plain_label("Timer", bar, {470, 4}, {120, 36}, 20, Palette::light_text);
    // A starting text; on_frame replaces it as soon as the simulation's timer text differs.
    player.TimerView->set_text("00:00:000");
    // Why a run did not start, just above the controls, clear of the view's buttons.
    SceneObject& message = box("MessageBox", page, {10, 0}, {view_size.x - 20, 56}, Palette::shade);
    stick_to_bottom(message, 56);
    // Must follow stick_to_bottom, which sets the position to the very edge. Raised by 48, the box
    // clears the 44 of the control bar by 4.
    engine::ui::rect_of(message).set_anchored_position({10, -48});
    // Has to stay a direct child of the box: on_frame shows and hides the label's parent.
    player.MessageView = &plain_label("Message", message, {8, 4}, {view_size.x - 36, 48}, 18, Palette::light_text,
                                      engine::ui::TextAnchor::UpperLeft);
    message.set_active(false);
    // The whole box is rotated by on_frame, and the N inside turns with it.
    SceneObject& compass = box("GlobalCompass", bar, {600, 4}, {36, 36}, Palette::panel);
    plain_label("North", compass, {0, 0}, {36, 36}, 20, Palette::accent).set_text("N");
    player.GlobalCompass = &compass;
    build_view_tools(page, player);
    pages.PlayerPage = &page;
}

// The 3D world, the view of its camera, the page switcher and its pages and icons.
void build_contents(WindowShelf& shelf, SceneObject& window, SceneObject& frame, SceneObject& title, SceneObject& view) {
    // This struct ends with the function, so handlers made by the page builders must capture the
    // objects it points to and not the struct.
    World world = build_world();
    shelf.virtualCamera = world.eye;
    auto& picture = view.add_component<engine::ui::RawImage>();
    auto& drawing = view.add_component<engine::render::CameraView>();
    // The drawing, the picking and the shelf all get the same camera, so a click is resolved
    // against the picture on screen.
    drawing.camera = world.eye;
    drawing.world_roots = {world.root};
    auto& interaction = view.add_component<InteractionHandler>();
    interaction.portalCamera = world.eye;
    interaction.renderView = &picture;
    // One picture serves both the player page and the configuration page, as there is a single
    // camera and view.
    shelf.renderView_Player = &picture;
    shelf.renderView_Config = &picture;

    // The pages lie over the view, one at a time.
    auto& pages = window.add_component<UIPageManager>();
    SceneObject& home = box("HomePage", view, {0, 0}, view_size, engine::ui::Color::clear());
    SceneObject& player = box("PlayerPage", view, {0, 0}, view_size, engine::ui::Color::clear());
    SceneObject& config = box("ConfigPage", view, {0, 0}, view_size, engine::ui::Color::clear());
    for (SceneObject* page : {&home, &player, &config}) {
        // Full anchors with zero offsets make each page follow the view's size instead of staying
        // at view_size.
        engine::ui::rect_of(*page).set_anchors({0, 0}, {1, 1});
        engine::ui::rect_of(*page).set_offset_min({0, 0});
        engine::ui::rect_of(*page).set_offset_max({0, 0});
        // Hidden before the components are added: PlayerPageUI starts the player when it is
        // enabled and needs its widgets by then.
        page->set_active(false);
    }
    build_home_page(home, pages, world);
    build_player_page(player, pages, *world.camera);
    build_config_page(config, pages, world.configuration_map, world.sky, view_size);
    interaction.on_part_picked = [&pages](RobotComponent& part) {
        // The page on show decides what a picked part means: triggered by hand on the player page,
        // selected on the configuration page. On the home page neither branch applies and the pick
        // is dropped.
        if (pages.lastPage == UIPage::PLAYER && PlayerPageUI::Instance) PlayerPageUI::Instance->OnClick_TriggerPart(part);
        else if (pages.lastPage == UIPage::CONFIG && ConfigPageUI::Instance) ConfigPageUI::Instance->OnClick_SelectPart(part);
    };

    // The two icons take 6 to 46 and 50 to 90 of the title strip, left of the caption that starts
    // at 100.
    pages.Home_Icon = &icon("Home_Icon", title, "\u25C0", {6, 4}, [&pages] { pages.OnClick_HomeBtn(); }).object();
    pages.Configuration_Icon = &icon("Configuration_Icon", title, "\u2699", {50, 4}, [&pages] { pages.OnClick_ConfigBtn(); }).object();
    // Over the pages, made before the page switcher's first page asks for its tutorial.
    build_simulator_tutorials(window, frame, view_margin, title_height);
}

}  // namespace

// Makes only the shell. The references captured by the handlers and by the stored callback name
// scene objects and their components, not locals, so they stay usable after this function returns.
void build_simulator_window() {
    SceneObject& screen = canvas("Simulator_Canvas", Layer::windows);
    // Hangs from the toolbar's lower edge with only its tab showing until it slides down (at the top
    // of the screen the tab covered the board's name).
    SceneObject& window = box("Simulator_Window", screen, {0, 0}, window_size, engine::ui::Color::clear());
    auto& rect = engine::ui::rect_of(window);
    rect.set_anchors({0.5f, 0}, {0.5f, 0});
    rect.set_pivot({0.5f, 0.5f});
    // Measured from the top of the screen to the window's centre: -250 + 40 + 80 = -130. The lower
    // edge then lies at 120 and the tab fills 80 to 120, right below the toolbar.
    rect.set_anchored_position({0, -window_size.y / 2 + tab_height + toolbar_height});
    auto& shelf = window.add_component<WindowShelf>();
    // The centre at 250 + 90 = 340 puts the upper edge at 90, ten below the toolbar.
    shelf.shelfOpenPosition = {0, window_size.y / 2 + 90};
    shelf.renderTextureSquare = view_size;

    SceneObject& frame = box("Frame", window, {0, 0}, {window_size.x, window_size.y - tab_height}, Palette::bar);
    engine::ui::rect_of(frame).set_anchors({0, 0}, {1, 1});
    // Leaves the window's lowest 40 to the tab, at whatever height the window has.
    engine::ui::rect_of(frame).set_offset_max({0, -tab_height});
    SceneObject& title = box("UpperBorder", frame, {0, 0}, {window_size.x, title_height}, Palette::bar);
    stretch_across(title, 0);
    // The title strip gets the same handle component as the resize edges, but with its border left
    // at the default.
    title.add_component<WindowShelfHandle>();
    shelf.UpperBorder = &title;
    label("Title", title, "Simulator", {100, 0}, {200, title_height}, 22, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);

    shelf.WindowBorder = &frame;
    SceneObject& view = box("View", frame, {10, title_height}, view_size, Palette::panel);
    auto& view_rect = engine::ui::rect_of(view);
    view_rect.set_anchors({0, 0}, {1, 1});
    // The 10 left free at the sides and below is where the resize edges go.
    view_rect.set_offset_min({view_margin, title_height});
    view_rect.set_offset_max({-view_margin, -view_margin});
    // The window's own buttons, at the right of the title strip.
    SceneObject& buttons = box("WindowButtons", title, {window_size.x - 140, 0}, {140, title_height}, engine::ui::Color::clear());
    pin_top_right(buttons, {0, 0});
    // Two groups share this strip: Close (0 to 92) with PullOut (96 to 136), and PushIn, Minimise
    // and ToggleFull at 8, 52 and 96. They overlap, so the groups cannot be shown together.
    shelf.PullOutIcon = &icon("PullOut", buttons, "\u21F1", {96, 4}, [&shelf] { shelf.PullOut_Window(); }).object();
    shelf.PushInIcon = &icon("PushIn", buttons, "\u21F2", {8, 4}, [&shelf] { shelf.PushIn_Window(); }).object();
    shelf.MinimiseIcon = &icon("Minimise", buttons, "\u2014", {52, 4}, [&shelf] { shelf.Minimise_Window(); }).object();
    shelf.ToggleFullIcon = &icon("ToggleFull", buttons, "\u25A1", {96, 4}, [&shelf] { shelf.ToggleFull_Window(); }).object();
    // The slid-down shelf closes from its own title strip: nothing of it hangs over the program.
    shelf.SlideDownIcon = &button("SlideDownIcon", buttons, "Close", {0, 4}, {92, 36}, [&shelf] { shelf.SlideBorderClick_Window(); },
                                  Palette::quiet_button, 18)
                               .object();
    // Left of the window's buttons: how the page on show works.
    SceneObject& help = icon("ForceOpenTutorial_Btn", title, "?", {window_size.x - 184, 4}, [&shelf] { shelf.ForceOpenTutorial_Btn(); }).object();
    // The strip of window buttons is 140 wide, so -144 leaves a gap of 4 beside it and keeps that
    // gap when the title strip widens.
    pin_top_right(help, {-144, 4});

    // Resize borders of the free window, in the frame's margin round the view.
    struct Border {
        const char* name;
        const char* side;
        Vec2 anchor_min, anchor_max, offset_min, offset_max;
    };
    // Each edge is 8 thick inside the margin of 10, leaving 2 before the view. The side edges
    // start below the title strip, so they take no presses meant for it.
    for (const Border& b : {Border{"LeftBorder_Btn", "left", {0, 0}, {0, 1}, {0, title_height}, {8, 0}},
                            Border{"RightBorder_Btn", "right", {1, 0}, {1, 1}, {-8, title_height}, {0, 0}},
                            Border{"LowerBorder_Btn", "lower", {0, 1}, {1, 1}, {0, -8}, {0, 0}}}) {
        SceneObject& edge = box(b.name, frame, {0, 0}, {8, 8}, Palette::bar);
        auto& r = engine::ui::rect_of(edge);
        // Anchors and offsets replace the 8 by 8 square given to box, so an edge stretches with
        // the side it lies on.
        r.set_anchors(b.anchor_min, b.anchor_max);
        r.set_offset_min(b.offset_min);
        r.set_offset_max(b.offset_max);
        edge.add_component<WindowShelfHandle>().border = b.side;
    }

    // The tab below the closed shelf slides it down. Clear itself: once the shelf is down its
    // button hides, and so does it.
    // At the program area's top left, the one stretch under the toolbar that no button takes.
    SceneObject& tab = box("SlideTab", window, {tab_x, window_size.y - tab_height}, {180, tab_height},
                           engine::ui::Color::clear());
    // tab_x comes to 280 - (640 - 330) = -30, so the tab begins 30 left of the window's own edge.
    // The button fills the tab and makes the same call as the Close button.
    shelf.SlideUpIcon = &button("SlideUpIcon", tab, "Simulator", {0, 0}, {180, tab_height},
                                [&shelf] { shelf.SlideBorderClick_Window(); }, Palette::bar, 20)
                             .object();
    // The world, its view and the pages are made when the window first shows.
    shelf.build_contents = [&shelf, &window, &frame, &title, &view] { build_contents(shelf, window, frame, title, view); };
}
