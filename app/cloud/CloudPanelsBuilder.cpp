/*
 * Builds the cloud part of the editor in code: the account menu, the log-in, sign-up and profile
 * cards, the file browser and a message strip. The builders create controls, store pointers to
 * them in a component's fields, and add listeners that call back into that component. Those
 * listeners hold references to the panels and components, so the objects must live as long as the
 * controls do. The order of building counts: the manager comes before the panels handed to it,
 * sign-up comes before log-in, which opens it, and later siblings cover earlier ones.
 */
#include "app/cloud/CloudPanelsBuilder.h"

#include <memory>
#include <string>

#include "app/EscapeCloses.h"
#include "app/PopUpShade.h"
#include "app/editor/EditorToolbar.h"
#include "app/ShellUi.h"
#include "app/editor/UI_Manager.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/MessageStrips.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "files/File_Browser_Functions_Editor.h"
#include "files/backend/ErrorMessageHandling.h"
#include "files/backend/TolvarLogin.h"
#include "files/backend/TolvarRegister.h"
#include "files/backend/TolvarUserButtons.h"
#include "files/backend/TolvarUserManager.h"
#include "files/backend/TolvarUserProfile.h"
#include "files/backend/UserInfo.h"
#include "files/cloud/FileDetails.h"
#include "files/cloud/MediaFileItem.h"
#include "files/cloud/TOLVARNetworkFileBrowser.h"
#include "files/cloud/TolvarProgressPanel.h"

using namespace shell_ui;
using engine::SceneObject;
using engine::ui::TextAnchor;

namespace {

// A line to type in; read_only ones only show.
engine::ui::InputField& entry(const std::string& name, SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                              engine::ui::ContentType type = engine::ui::ContentType::Standard) {
    SceneObject& field = box(name, parent, position, size, Palette::slot);
    // The text is inset by 8 on the left and right: a field 300 wide gets a text 284 wide,
    // starting at x 8.
    auto& text = plain_label("Text", field, {8, 0}, {size.x - 16, size.y}, 20, Palette::text, TextAnchor::MiddleLeft);
    // What is typed is never read as markup.
    text.set_rich_text(false);
    auto& input = field.add_component<engine::ui::InputField>();
    // The field edits through this text, and the box's own image serves as its target graphic, so
    // both must exist before the field is wired.
    input.set_text_component(&text);
    input.set_target_graphic(field.get_component<engine::ui::Image>());
    input.set_content_type(type);
    return input;
}

// A labelled entry: the phrase to its left.
engine::ui::InputField& labelled_entry(const std::string& name, SceneObject& parent, const std::string& phrase, float y,
                                       engine::ui::ContentType type = engine::ui::ContentType::Standard) {
    // The phrase ends at 20 + 170 = 190, which leaves a gap of 10 before the entry at 200. The
    // entry ends at 500, so the pair fits the 540-wide account cards. Callers step y by 54: a
    // height of 44 and a gap of 10.
    label(name + "_Label", parent, phrase, {20, y}, {170, 44}, 20, Palette::text, TextAnchor::MiddleRight);
    return entry(name, parent, {200, y}, {300, 44}, type);
}

// A text the program fills from the backend: plain, never read as markup.
engine::ui::Text& server_text(const std::string& name, SceneObject& parent, engine::Vec2 position, engine::Vec2 size, int font_size,
                              engine::ui::Color color = Palette::text, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto& text = plain_label(name, parent, position, size, font_size, color, alignment);
    text.set_rich_text(false);
    return text;
}

// The panel must have a child named Card, as expected of those from modal_card: the result of the
// search is dereferenced directly.
SceneObject& card_of(SceneObject& panel) { return *panel.find_child("Card"); }

// A busy layer over a card, hidden.
SceneObject& busy_layer(SceneObject& card, engine::Vec2 size) {
    // Create this after the controls it has to cover, since later siblings are drawn on top. The
    // size is the card's own, so that the text's area spans the whole card.
    SceneObject& layer = fill("Loading", card, Palette::shade);
    label("Text", layer, "Loading...", {0, 0}, size, 28, Palette::light_text);
    layer.set_active(false);
    return layer;
}

std::shared_ptr<const engine::ui::Sprite> logo(const std::string& name, const std::string& file) {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    // Just the path is stored here; the picture is not opened at this point.
    sprite->svg = (engine::Paths::streaming_assets() / "dialog" / file).string();
    sprite->name = name;
    return sprite;
}

// The components that must hear events while their panels are hidden sit on the always active layer.
void build_login(SceneObject& layer, TolvarUserManager& manager, SceneObject& sign_up) {
    SceneObject& panel = modal_card("LoginPanel", layer, {540, 420}, "Log in");
    SceneObject& card = card_of(panel);
    auto& login = layer.add_component<TolvarLogin>();
    login.emailInputfield = &labelled_entry("Email", card, "E-mail", 70);
    login.passwordInputfield = &labelled_entry("Password", card, "Password", 124, engine::ui::ContentType::Password);
    login.rememberMeToggle = &check_box("Remember", card, "Remember me", {200, 176}, {300, 40});
    login.debugResultsText = &server_text("Results", card, {20, 222}, {500, 96}, 18, Palette::accent, TextAnchor::UpperLeft);
    button("Login", card, "Log in", {20, 336}, {160, 60}, [&login] { login.OnLoginClicked(); });
    // The two cards replace one another instead of stacking, which is why the sign-up panel is
    // passed in already built.
    button("SignUp", card, "Sign up", {190, 336}, {160, 60}, [&panel, &sign_up] {
        panel.set_active(false);
        sign_up.set_active(true);
    }, Palette::quiet_button);
    closes_by_escape(panel, {&button("Close", card, "Close", {360, 336}, {160, 60}, [&panel] { panel.set_active(false); },
                                     Palette::quiet_button)});
    // Added after the card's other controls so that it covers them while a log-in is under way.
    login.LoadingPanel = &busy_layer(card, {540, 420});
    // The menu's own listener on the Log in button just closes the menu, so the manager needs this
    // pointer to reach the card.
    manager.LoginPanel = &panel;
}

SceneObject& build_sign_up(SceneObject& layer) {
    SceneObject& panel = modal_card("SignUpPanel", layer, {540, 520}, "Sign up");
    SceneObject& card = card_of(panel);
    auto& form = layer.add_component<TolvarRegister>();
    form.emailInputfield = &labelled_entry("Email", card, "E-mail", 70);
    form.nameInputfield = &labelled_entry("Name", card, "Name", 124);
    form.passwordInputfield = &labelled_entry("Password", card, "Password", 178, engine::ui::ContentType::Password);
    form.confirmPasswordInputfield = &labelled_entry("Confirm", card, "Password again", 232, engine::ui::ContentType::Password);
    form.debugResultsText = &server_text("Results", card, {20, 286}, {500, 140}, 18, Palette::accent, TextAnchor::UpperLeft);
    button("SignUp", card, "Sign up", {20, 440}, {240, 60}, [&form] { form.OnSignupClicked(); });
    closes_by_escape(panel, {&button("Close", card, "Close", {280, 440}, {240, 60}, [&panel] { panel.set_active(false); },
                                     Palette::quiet_button)});
    // The success view fills the card and is made after the form's controls, so it hides them
    // while it is active. It starts switched off, and the form reaches it through SuccessfulPanel.
    SceneObject& done = fill("SuccessfulPanel", card, Palette::panel);
    label("Text", done, "Your account is ready. You can log in now.", {20, 80}, {500, 200}, 26);
    button("OK", done, "OK", {190, 440}, {160, 60}, [&form, &panel] {
        // The form is reset before the card is hidden, so the next sign-up does not begin with the
        // last one's entries.
        form.ResetRegisterForm();
        panel.set_active(false);
    });
    done.set_active(false);
    form.SuccessfulPanel = &done;
    // Made after the success view as well, so the busy layer lies above both the form and that
    // view.
    form.LoadingPanel = &busy_layer(card, {540, 520});
    return panel;
}

void build_profile(SceneObject& layer, TolvarUserManager& manager) {
    SceneObject& panel = modal_card("UserProfilePanel", layer, {540, 560}, "Profile");
    SceneObject& card = card_of(panel);
    // TolvarUserProfile sits on the panel itself, not on the layer as the log-in and sign-up
    // components do. The panel is therefore active while the component is added and its fields are
    // filled, and is switched off again at the end.
    panel.set_active(true);
    auto& profile = panel.add_component<TolvarUserProfile>();
    // Makes a labelled entry that cannot be typed in and returns its address for the profile's
    // field. The entry belongs to the card, so the pointer outlives this helper.
    auto shown = [&card](const std::string& name, const std::string& phrase, float y) {
        auto& field = labelled_entry(name, card, phrase, y);
        field.set_read_only(true);
        return &field;
    };
    profile.emailInputfield = shown("Email", "E-mail", 70);
    profile.userNameInputfield = shown("Name", "Name", 124);
    profile.displayNameInputfield = shown("DisplayName", "Shown name", 178);
    profile.pointsInputfield = shown("Points", "Points", 232);
    label("RolesLabel", card, "Roles", {20, 286}, {170, 44}, 20, Palette::text, TextAnchor::MiddleRight);
    SceneObject& roles = box("Roles", card, {200, 286}, {300, 180}, engine::ui::Color::clear());
    // With rows 40 high and a spacing of 4, four roles take 4 x 40 + 3 x 4 = 172 of the box's 180.
    // Forced expansion is off so that a few rows are not stretched over the whole height.
    auto& rows = roles.add_component<engine::ui::VerticalLayoutGroup>();
    rows.set_spacing(4);
    rows.set_child_force_expand_height(false);
    profile.rolesContent = &roles;
    // The inactive parent keeps the template row out of sight. The row itself is not switched off,
    // so a copy placed under an active parent would show without further steps.
    SceneObject& templates = box("Templates", card, {0, 0}, {0, 0}, engine::ui::Color::clear());
    SceneObject& row = box("Role", templates, {0, 0}, {300, 40}, engine::ui::Color::clear());
    entry("Name", row, {0, 0}, {300, 40}).set_read_only(true);
    templates.set_active(false);
    profile.roleRowTemplate = &row;
    closes_by_escape(panel, {&button("Close", card, "Close", {190, 480}, {160, 60}, [&panel] { panel.set_active(false); },
                                     Palette::quiet_button)});
    panel.set_active(false);
    manager.UserProfilePanel = &panel;
}

// Shaped like the editor's own strip, above every control.
void build_message_strip(SceneObject& layer, MessageStrips& strips) {
    SceneObject& strip = box("Account_Message", layer, {340, 556}, {600, 96}, Palette::accent);
    // The strip's centre is at 340 + 300 = 640, and the anchor ties it to the middle of the
    // layer's lower edge when the window changes size.
    anchor_to(strip, {0.5f, 1});
    draw_in_layer(strip, Layer::messages);
    auto& group = strip.add_component<engine::ui::CanvasGroup>();
    // The strip is hidden by transparency and not by switching it off, so the message component on
    // the same object stays active. Raycasts and interaction are off too: otherwise the unseen
    // strip, lying above the other controls, would take presses meant for them.
    group.set_alpha(0);
    group.set_blocks_raycasts(false);
    group.set_interactable(false);
    auto& messages = strip.add_component<ErrorMessageHandling>();
    messages.myCanvasGroup = &group;
    auto& text = server_text("Message", strip, {16, 0}, {568, 96}, 20, Palette::light_text);
    // Ties the text's lower edge to the strip's without a gap, so a change in the strip's height
    // reaches the text as well.
    stretch_to_bottom(text.object(), 0);
    messages.textBox = &text;
    // Hands the strip to the caller's collection together with its place and the limits for
    // fitting a message: the tallest strip and the smallest font.
    strips.add(strip, message_strip_bottom, {&text, message_strip_tallest, smallest_message_font});
}

// The cloud button and its menu of account and cloud commands, which a press beside it closes.
void build_cloud_menu(SceneObject& layer, File_Browser_Functions_Editor& files, SceneObject& program_area) {
    // Over the cloud button.
    SceneObject& menu = box("Cloud_Menu", layer, {390, 364}, {300, 280}, Palette::panel);
    // Anchored to the lower left corner, like the button that opens it. The two have different
    // parents, so the menu would drift away from the button on a resize if their anchors differed.
    anchor_to(menu, {0, 1});
    // On the always active layer: a kept session's login arrives while the menu is closed.
    auto& buttons = layer.add_component<TolvarUserButtons>();
    buttons.HelloMessageText = &server_text("Hello", menu, {12, 8}, {276, 36}, 20, Palette::text);
    // Wraps a command so that the menu is hidden before the command runs and does not stay open
    // beside whatever that opens. The action is captured by copy because the parameter is gone
    // once this helper returns; the menu is captured by reference.
    auto close_after = [&menu](std::function<void()> action) {
        return [&menu, action] {
            menu.set_active(false);
            action();
        };
    };
    // It asks to save an unsaved program first, as the toolbar's Open does.
    button("Cloud_Open", menu, "Open from the cloud", {12, 50}, {276, 50}, close_after([] {
               // The instance is looked up at the press, not while the menu is built, so the
               // UI_Manager may be created later. Without one the press just closes the menu.
               if (UI_Manager::Instance) UI_Manager::Instance->Cloud_Open_OnClick();
           }),
           Palette::button, 20);
    // The files object is held by reference, so it must outlive the menu.
    button("Cloud_Save", menu, "Save to the cloud", {12, 106}, {276, 50}, close_after([&files] { files.OnUserFileBrowserSaveClicked(); }),
           Palette::button, 20);
    // The manager's handlers run after the menu has closed (the buttons' own listeners come first).
    buttons.LoginButton = &button("Login_Button", menu, "Log in", {12, 162}, {276, 50}, [&menu] { menu.set_active(false); },
                                  Palette::quiet_button, 20);
    buttons.UserProfileButton = &button("Profile_Button", menu, "Profile", {12, 162}, {134, 50}, [&menu] { menu.set_active(false); },
                                        Palette::quiet_button, 20);
    buttons.LogoutButton = &button("Logout_Button", menu, "Log out", {154, 162}, {134, 50}, [&menu] { menu.set_active(false); },
                                   Palette::quiet_button, 20);
    // Log in spans x 12 to 288, and Profile (12 to 146) and Log out (154 to 288) lie in that same
    // row. The menu therefore starts in its logged-out form, with the pair hidden; showing both
    // forms together would make them overlap.
    buttons.UserProfileButton->object().set_active(false);
    buttons.LogoutButton->object().set_active(false);
    auto& close = button("Close", menu, "Close", {12, 218}, {276, 50}, [&menu] { menu.set_active(false); }, Palette::quiet_button, 20);
    make_pop_up(menu, {&close}, PressBeside::Closes);
    menu.set_active(false);
    // In the program area's bottom row, beside the help corner (envelope, "i", Lessons) that
    // follows the code view's button. Named for what it holds: the child's own programs and account
    // in the cloud.
    auto& open = button("Cloud_Button", program_area, "My cloud", {0, 0}, {120, 48}, [&menu] { menu.set_active(true); },
                        Palette::bar, 18);
    auto& open_rect = engine::ui::rect_of(open.object());
    // Equal anchors keep the button at its fixed size and tie it to the area's lower left corner,
    // replacing the position given at creation. With the pivot in the same corner, the offset puts
    // the button at x 342 to 462 with its lower edge 10 above the area's; a negative y goes up.
    open_rect.set_anchors({0, 1}, {0, 1});
    open_rect.set_pivot({0, 1});
    open_rect.set_anchored_position({342, -10});
}

// One row of the list view: the toggle over the whole row, the logo and the file's name.
SceneObject& item_template(SceneObject& parent, engine::Vec2 size, engine::Vec2 logo_size, bool title_below) {
    // Serves both views: title_below makes a grid cell with the title under the picture, otherwise
    // a list row with the title to its right. The object's name follows the same choice.
    SceneObject& row = box(title_below ? "GridItem" : "ListItem", parent, {0, 0}, size, Palette::panel);
    // Made before the logo and the title so that it lies behind them. As the toggle's graphic it
    // shows while the item is selected.
    SceneObject& highlight = fill("Selected", row, engine::ui::Color::rgba8(187, 222, 251));
    // A cell of 124 with a logo of 72 puts the logo at x (124 - 72) / 2 = 26, y 6. A row 52 high
    // with a logo of 40 puts it at x 8, y (52 - 40) / 2 = 6.
    const engine::Vec2 logo_at = title_below ? engine::Vec2{(size.x - logo_size.x) / 2, 6} : engine::Vec2{8, (size.y - logo_size.y) / 2};
    auto* picture = box("Logo", row, logo_at, logo_size, engine::ui::Color::white()).get_component<engine::ui::Image>();
    picture->set_preserve_aspect(true);
    // In the 124 cell the title starts at y 80 and is 42 high, ending 2 above the edge. In the 640
    // row it starts at x 56 and is 576 wide, ending 8 before the edge.
    auto& title = title_below ? server_text("Title", row, {4, logo_size.y + 8}, {size.x - 8, size.y - logo_size.y - 10}, 14,
                                            Palette::text, TextAnchor::UpperCenter)
                              : server_text("Title", row, {logo_size.x + 16, 0}, {size.x - logo_size.x - 24, size.y}, 20);
    auto& toggle = row.add_component<engine::ui::Toggle>();
    toggle.set_target_graphic(row.get_component<engine::ui::Image>());
    toggle.set_graphic(highlight.get_component<engine::ui::Image>());
    auto& item = row.add_component<MediaFileItem>();
    item.logoImage = picture;
    item.titleText = &title;
    item.toggle = &toggle;
    item.defaultSprite = logo("FILE", "file.svg");
    return row;
}

void build_browser(SceneObject& layer) {
    SceneObject& panel = modal_card("FileManagerPanel", layer, {1040, 620}, "Cloud");
    SceneObject& card = card_of(panel);
    auto& browser = layer.add_component<TOLVARNetworkFileBrowser>();
    browser.FileManagerPanel = &panel;
    // Several names share one picture file, so an entry is told apart by its sprite's name and not
    // by its picture. Keep the names distinct.
    for (const auto& [name, file] : {std::pair{"FILE", "file.svg"}, {"QVTR", "program.svg"}, {"QVTM", "program.svg"},
                                     {"QLAN", "program.svg"}, {"QVTD", "program.svg"}, {"IMAGE", "file.svg"}, {"VIDEO", "file.svg"}})
        browser.mediaLogos.push_back(logo(name, file));

    // Load view: category, order and view at the top, the list and the details below.
    SceneObject& load = box("LoadPanel", card, {0, 60}, {1040, 560}, engine::ui::Color::clear());
    // The load and save views occupy the same area, below the 60 left for the card's title, so
    // just one of them may be active at a time.
    browser.LoadPanel = &load;
    browser.fileTypesDropdown = &dropdown("FileTypes", load, {20, 0}, {220, 44}, 20, {"ANY"});
    // The listener passes the position of the choice and not its text, so the order of the options
    // matters to the browser.
    browser.fileTypesDropdown->on_value_changed.add([&browser](int value) { browser.OnDropdownExtensionValueChanged(value); });
    // The order is a contract with OnSortByValueChanged, which receives the index: 0 is newest
    // first, 2 is by name, 4 is smallest first. Inserting or moving a phrase here needs the
    // matching change there.
    const std::vector<std::string> orders{PhraseStore::instance().text("Newest first", "Newest first"),
                                          PhraseStore::instance().text("Oldest first", "Oldest first"),
                                          PhraseStore::instance().text("By name", "By name"),
                                          PhraseStore::instance().text("Largest first", "Largest first"),
                                          PhraseStore::instance().text("Smallest first", "Smallest first")};
    browser.sortByDropdown = &dropdown("SortBy", load, {250, 0}, {220, 44}, 20, orders);
    browser.sortByDropdown->on_value_changed.add([&browser](int value) { browser.OnSortByValueChanged(value); });
    auto& views = load.add_component<engine::ui::ToggleGroup>();
    browser.listViewToggle = &check_box("ListView", load, "List", {490, 2}, {100, 40});
    browser.gridViewToggle = &check_box("GridView", load, "Grid", {600, 2}, {100, 40});
    // Sharing a group makes List and Grid exclude each other.
    for (engine::ui::Toggle* view : {browser.listViewToggle.get(), browser.gridViewToggle.get()}) view->set_group(&views);
    // Set silently, and before the listeners are added below, because the row and grid containers
    // that the layout handlers work with are not yet assigned to the browser.
    browser.listViewToggle->set_is_on_without_notify(true);
    button("Upload", load, "Upload", {720, 0}, {140, 44}, [&browser] { browser.OnUploadMediaClicked(); }, Palette::quiet_button, 20);
    button("ChooseLocally", load, "This computer", {870, 0}, {150, 44}, [&browser] { browser.OnChooseLocallyClicked(); },
           Palette::quiet_button, 18);
    // Both handlers receive the new state, so they are also told when their view is switched off.
    browser.listViewToggle->on_value_changed.add([&browser](bool on) { browser.ListVerticalLayout(on); });
    browser.gridViewToggle->on_value_changed.add([&browser](bool on) { browser.ListGridLayout(on); });

    SceneObject& view = box("List", load, {20, 56}, {660, 400}, Palette::background);
    SceneObject& viewport = fill("Viewport", view, engine::ui::Color::clear());
    // Clips the items to the 660 by 400 list, as the content can be much taller.
    viewport.add_component<engine::ui::RectMask>();
    SceneObject& content = engine::ui::create_ui_object("Content", &viewport);
    auto& content_rect = engine::ui::rect_of(content);
    // The content spans the viewport's width and hangs from its top edge: the zero size delta adds
    // nothing to the width, and the pivot at the top makes it grow downwards as items are added.
    content_rect.set_anchors({0, 0}, {1, 0});
    content_rect.set_pivot({0, 0});
    content_rect.set_anchored_position({0, 0});
    content_rect.set_size_delta({0, 0});
    // This outer layout holds the two item containers, rows and cells. The containers start with
    // height 0; size_to_content on them and on the content carries the items' height up to the
    // scroll view, which needs it for its range.
    auto& fit = content.add_component<engine::ui::VerticalLayoutGroup>();
    fit.set_child_force_expand_height(false);
    size_to_content(content);
    auto& scroll = view.add_component<engine::ui::ScrollRect>();
    scroll.set_viewport(&viewport);
    scroll.set_content(&content);
    scroll.set_horizontal(false);
    browser.contentParent = &content;
    SceneObject& rows = box("VerticalContent", content, {0, 0}, {660, 0}, engine::ui::Color::clear());
    auto& row_layout = rows.add_component<engine::ui::VerticalLayoutGroup>();
    row_layout.set_spacing(2);
    row_layout.set_child_force_expand_height(false);
    size_to_content(rows);
    auto& row_group = rows.add_component<engine::ui::ToggleGroup>();
    // Allows a state with no file selected. Rows and cells have separate groups, so a selection in
    // one view does not switch off toggles in the other.
    row_group.set_allow_switch_off(true);
    SceneObject& cells = box("GridContent", content, {0, 0}, {660, 0}, engine::ui::Color::clear());
    auto& grid = cells.add_component<engine::ui::GridLayoutGroup>();
    grid.set_cell_size({124, 124});
    grid.set_spacing({6, 6});
    grid.set_constraint(engine::ui::GridConstraint::FixedColumnCount);
    // Five columns take 5 x 124 + 4 x 6 = 644 of the 660 available; a sixth would need 774. Change
    // the cell size, the spacing and this count together.
    grid.set_constraint_count(5);
    size_to_content(cells);
    auto& cell_group = cells.add_component<engine::ui::ToggleGroup>();
    cell_group.set_allow_switch_off(true);
    browser.verticalContent = &rows;
    browser.gridContent = &cells;
    SceneObject& templates = box("Templates", card, {0, 0}, {0, 0}, engine::ui::Color::clear());
    // Keeps both templates hidden through their parent, so they do not appear as files.
    templates.set_active(false);
    browser.verticalItemTemplate = &item_template(templates, {640, 52}, {40, 40}, false);
    browser.gridItemTemplate = &item_template(templates, {124, 124}, {72, 72}, true);
    // The group must be the one on the container that the template's items belong to, or selecting
    // one file would not clear the previous one in that view.
    browser.verticalItemTemplate->get_component<engine::ui::Toggle>()->set_group(&row_group);
    browser.gridItemTemplate->get_component<engine::ui::Toggle>()->set_group(&cell_group);

    // Details of the selected file.
    SceneObject& details_box = box("Details", load, {700, 56}, {320, 400}, Palette::background);
    auto& details = details_box.add_component<FileDetails>();
    auto& values = details_box.add_component<engine::ui::CanvasGroup>();
    // The group sits on the same object as FileDetails, so the values can be faded without
    // switching off the component.
    details.valuesParent = &values;
    // Ties a value's object name and phrase to the FileDetails member that receives its text, so a
    // further detail needs one more table entry and no new code.
    struct Row {
        const char* name;
        const char* phrase;
        engine::Ref<engine::ui::Text> FileDetails::*field;
    };
    const Row rows_shown[] = {{"Owner", "Owner", &FileDetails::ownerValue}, {"Size", "Size", &FileDetails::sizeValue},
                              {"Extension", "Type", &FileDetails::fileExtensionValue},
                              {"Modified", "Changed", &FileDetails::lastModifiedValue}, {"Uploaded", "Uploaded", &FileDetails::uploadedValue}};
    // A detail takes 72: a label of 26, a value of 32 and a gap of 14. The fifth starts at 12 + 4
    // x 72 = 300 and ends at 358, inside the box's 400; a sixth would end at 430.
    float y = 12;
    for (const Row& shown : rows_shown) {
        label(std::string(shown.name) + "_Label", details_box, shown.phrase, {12, y}, {296, 26}, 16, Palette::quiet_button, TextAnchor::MiddleLeft);
        // The member pointer picks the field to fill: for the Size entry this assigns
        // details.sizeValue.
        details.*shown.field = &server_text(shown.name, details_box, {12, y + 26}, {296, 32}, 20);
        y += 72;
    }
    // Called after the value fields and valuesParent have been assigned, since it works on a fully
    // wired component.
    details.HideDetails();

    // The chosen file's name (typed over for a rename) and the commands.
    browser.fileSelectedInputfield = &entry("FileName", load, {20, 468}, {440, 48});
    browser.renameButton = &button("Rename", load, "Rename", {470, 468}, {140, 48}, [&browser] { browser.RenameFile(); }, Palette::quiet_button, 20);
    // This button does not delete by itself: DeleteFile is bound to the button in the question
    // panel below, so the user has to confirm first.
    browser.deleteButton = &button("Delete", load, "Delete", {620, 468}, {120, 48}, [&browser] { browser.OnDeleteClicked(); }, Palette::accent, 20);
    browser.selectButton = &button("Select", load, "Open", {750, 468}, {130, 48}, [&browser] { browser.OnSelectClicked(); }, Palette::button, 20);
    auto& close_load = button("Close", load, "Close", {890, 468}, {130, 48}, [&browser] { browser.CloseLoadPanel(); },
                              Palette::quiet_button, 20);

    // Save view: the name and its extension.
    SceneObject& save = box("SavePanel", card, {0, 60}, {1040, 560}, engine::ui::Color::clear());
    browser.SavePanel = &save;
    label("NameLabel", save, "Name", {20, 180}, {200, 56}, 24, Palette::text, TextAnchor::MiddleRight);
    browser.saveFileNameInputFile = &entry("SaveName", save, {230, 180}, {500, 56});
    browser.saveFileNameExtensionInputfield = &entry("SaveExtension", save, {740, 180}, {160, 56});
    // The extension is shown apart from the name and cannot be typed over, so editing the name
    // leaves the file's type as the browser set it.
    browser.saveFileNameExtensionInputfield->set_read_only(true);
    button("Save", save, "Save", {230, 300}, {240, 60}, [&browser] { browser.OnSaveClicked(); });
    auto& cancel_save = button("Cancel", save, "Cancel", {490, 300}, {240, 60}, [&browser] { browser.CloseSavePanel(); },
                               Palette::quiet_button);
    button("SaveAndDownload", save, "Save and keep a copy here", {230, 380}, {500, 60}, [&browser] { browser.OnSaveAndDownloadClicked(); },
           Palette::quiet_button);
    // The browser's card starts with the load view active and the save view off.
    save.set_active(false);
    // Both views' closing buttons are handed over, because the views share the panel but close
    // through different methods of the browser.
    closes_by_escape(panel, {&close_load, &cancel_save});

    // The delete question, the error view, the upload's progress and the busy layer.
    SceneObject& question = fill("DeleteFileWarningPanel", card, Palette::shade);
    // Centred on the 1040-wide card: 270 + 500 + 270. The shade behind it covers the file controls
    // while the question is open.
    SceneObject& ask = box("Card", question, {270, 180}, {500, 240}, Palette::panel);
    label("Title", ask, "Delete this file? It cannot be undone.", {20, 10}, {460, 80}, 24);
    browser.deleteFileSelectedText = &server_text("FileName", ask, {20, 90}, {460, 50}, 22, Palette::text, TextAnchor::MiddleCenter);
    button("Delete", ask, "Delete", {20, 160}, {220, 60}, [&browser] { browser.DeleteFile(); }, Palette::accent);
    // Cancelling just hides the question; the browser is not told, and the selection stays as it
    // was.
    button("Cancel", ask, "Cancel", {260, 160}, {220, 60}, [&question] { question.set_active(false); }, Palette::quiet_button);
    question.set_active(false);
    browser.DeleteFileWarningPanel = &question;

    SceneObject& error = box("ErrorPanel", card, {220, 200}, {600, 220}, Palette::accent);
    browser.errorText = &server_text("Text", error, {20, 10}, {560, 130}, 22, Palette::light_text, TextAnchor::MiddleCenter);
    button("OK", error, "OK", {220, 150}, {160, 56}, [&error] { error.set_active(false); }, Palette::bar);
    error.set_active(false);
    browser.errorPanel = &error;

    // The upload's progress stands over the busy layer that a save shows.
    browser.loadingPanel = &busy_layer(card, {1040, 620});
    SceneObject& progress = box("ProgressPanel", card, {270, 220}, {500, 160}, Palette::panel);
    auto& bar_panel = progress.add_component<TolvarProgressPanel>();
    bar_panel.myPanel = &progress;
    bar_panel.title = &plain_label("Title", progress, {20, 10}, {460, 40}, 24);
    SceneObject& track = box("Track", progress, {20, 64}, {380, 28}, Palette::slot);
    // The slider stretches the fill over its share of the track; a size of its own would add to that.
    SceneObject& fill_bar = box("Fill", track, {0, 0}, {0, 0}, Palette::button);
    auto& slider = track.add_component<engine::ui::Slider>();
    slider.set_fill_rect(&fill_bar);
    // The slider is used as a progress bar, so the user must not be able to drag it.
    slider.set_interactable(false);
    bar_panel.progressBarSlider = &slider;
    bar_panel.percentage = &plain_label("Percent", progress, {410, 60}, {70, 36}, 22);
    // The progress component sits on the very panel that is switched off here, so the browser
    // reaches it through the pointer stored next.
    progress.set_active(false);
    browser.progressBarPanel = &bar_panel;

    using Mode = TOLVARFileBrowser::FileBrowserOpenOptions;
    // Uploading and choosing locally both use the load mode but keep separate records, so that a
    // path chosen for one purpose does not reach the other's listener.
    browser.pcLoadFileBrowserSettings = file_dialog_record(Mode::LOAD, "");
    browser.pcChooseLocallySettings = file_dialog_record(Mode::LOAD, "");
    browser.pcSaveFileBrowserSettings = file_dialog_record(Mode::SAVE, "");
    listen_to_file_dialog(layer, "Upload_File", browser.pcLoadFileBrowserSettings, [&browser](const std::string& path) { browser.UploadLocalFile(path); });
    // LocalDestinationPath is read when the dialog answers and not here, so the value in force at
    // that moment is used.
    listen_to_file_dialog(layer, "Choose_Locally", browser.pcChooseLocallySettings,
                          [&browser](const std::string& path) { browser.OutputRoutineLocally(path, browser.LocalDestinationPath); });
    listen_to_file_dialog(layer, "Keep_Copy", browser.pcSaveFileBrowserSettings, [&browser](const std::string& path) { browser.DownloadFile(path); });
}

}  // namespace

void build_cloud_panels(File_Browser_Functions_Editor& files, engine::SceneObject& program_area, MessageStrips& strips) {
    // UserInfo gets an object of its own, outside the cloud layer, and exists before the account
    // components are added.
    engine::SceneObject::create("UserInfo").add_component<UserInfo>();
    SceneObject& layer = canvas("Cloud_Panels", Layer::panels);
    auto& manager = layer.add_component<TolvarUserManager>();
    build_cloud_menu(layer, files, program_area);
    SceneObject& sign_up = build_sign_up(layer);
    build_login(layer, manager, sign_up);
    build_profile(layer, manager);
    build_browser(layer);
    // Made after the menu and the cards so that it covers them all. The message strip is drawn in
    // the messages layer, so an error can still be read while this is showing.
    SceneObject& general = fill("GeneralLoadingPanel", layer, Palette::shade);
    label("Text", general, "Loading...", {0, 0}, reference_size, 28, Palette::light_text);
    general.set_active(false);
    manager.GeneralLoadingPanel = &general;
    build_message_strip(layer, strips);
}
