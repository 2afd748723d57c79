/*
 * Builds the object trees of two windows, the file dialog and the shared pop-up, and hands their
 * parts to the FileBrowser and DynamicPopupWindow components through pointer fields. Each
 * component sits on its own canvas, while the window itself is a panel below that canvas which
 * starts hidden, so a window can be shown by switching its panel on. Small helpers make the
 * repeated pieces (rows, scroll views, modal cards, relabelled buttons), and some parts are found
 * again by child names such as "Card" and "Label", so those names are part of the contract. Most
 * buttons get no action here and are only stored in a field; the exceptions are New folder and the
 * Cancel buttons of three modal cards. Parts must exist before they are linked: the list's toggle
 * group before the row template, and a window's buttons before Escape is tied to them.
 */
#include "app/editor/FileDialogBuilder.h"

#include <memory>
#include <string>

#include "app/EscapeCloses.h"
#include "app/ShellUi.h"
#include "foundation/widgets/CanvasForceTopSort.h"
#include "foundation/widgets/DynamicPopupWindow.h"
#include "foundation/localization/PhraseStore.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Ui.h"
#include "files/TOLVARFileBrowser.h"

using namespace shell_ui;
using engine::SceneObject;

namespace {

// Makes a sprite that only records where its drawing lies: "file.svg" gives the name file.svg and
// a path ending in dialog/file.svg under the streaming assets. The drawing is not read at this
// point, so a wrong file name does not show up here.
std::shared_ptr<const engine::ui::Sprite> picture(const std::string& file) {
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->svg = (engine::Paths::streaming_assets() / "dialog" / file).string();
    sprite->name = file;
    return sprite;
}

// A canvas that rises above the others each time its window opens, the message strips excepted.
SceneObject& top_canvas(const std::string& name) {
    SceneObject& surface = canvas(name, Layer::dialogs);
    auto& top = surface.add_component<TolvarCommon::CanvasForceTopSort>();
    top.myCanvas = surface.get_component<engine::ui::Canvas>();
    top.ceiling = static_cast<int>(Layer::messages);
    return surface;
}

// A long path shows its end, the folder the user is in, on one line cut at the field's left.
void show_the_end(engine::ui::InputField& field) {
    engine::ui::Text& text = *field.text_component();
    text.set_horizontal_overflow(engine::ui::HorizontalOverflow::Overflow);
    field.object().add_component<engine::ui::RectMask>();
    // The alignment is chosen anew at each change of the text. Overflow lets the line run past its
    // rectangle and the mask cuts what sticks out, so the aligned side is the side that stays
    // visible. With a rectangle 500 wide, a path 700 wide is set to the right and loses its first
    // 200 units; a path 300 wide stays on the left, whole.
    text.on_text_changed.add([&text](const std::string&) {
        const bool too_long = text.preferred_size(0) > engine::ui::rect_of(text.object()).rect().width;
        text.set_alignment(too_long ? engine::ui::TextAnchor::MiddleRight : engine::ui::TextAnchor::MiddleLeft);
    });
}

// A button whose label its owner may rewrite (the label is not bound to a phrase).
engine::ui::Button& plain_button(const std::string& name, SceneObject& parent, engine::Vec2 position, engine::Vec2 size,
                                 engine::ui::Color color = Palette::button) {
    SceneObject& object = box(name, parent, position, size, color);
    auto& control = object.add_component<engine::ui::Button>();
    // build_file_browser finds this label again by the name "Label" to fill m_SubmitBtnText, so
    // the two must be renamed together. No text is set here; the button stays without words until
    // its owner writes them.
    plain_label("Label", object, {0, 0}, size, 24, Palette::light_text);
    return control;
}

// A small modal card over the dialog: a dimmed layer, a caption and room for its controls.
SceneObject& modal(const std::string& name, SceneObject& parent, const std::string& caption) {
    // The card is 420 wide to take two buttons of 180 at 20 and 220, which leaves 20 free at both
    // sides and between them. Callers reach the card through the child name "Card" and place their
    // controls in its coordinates.
    return modal_card(name, parent, {420, 200}, caption, 24);
}

// A message the dialog fills in with a name: it holds the phrase as it stands when the scene is
// built, "{0}" where the name goes.
engine::ui::Text& message_template(SceneObject& card, const std::string& phrase) {
    // The message ends at 56 + 70 = 126, just above the card's buttons, which start at 136.
    auto& text = plain_label("Message", card, {20, 56}, {380, 70}, 20);
    text.set_text(PhraseStore::instance().text(phrase, phrase));
    return text;
}

// Builds the closed field and the pattern of its open list. For the size 150 by 44 used here, the
// caption runs from 8 to 118 and the arrow from 118 to 146, so a long filter name does not run
// under the arrow.
engine::ui::Dropdown& filter_dropdown(SceneObject& parent, engine::Vec2 position, engine::Vec2 size) {
    SceneObject& object = box("FileType", parent, position, size, Palette::slot);
    auto& dropdown = object.add_component<engine::ui::Dropdown>();
    auto& caption = plain_label("Label", object, {8, 0}, {size.x - 40, size.y}, 20, Palette::text,
                                engine::ui::TextAnchor::MiddleLeft);
    dropdown.set_caption_text(&caption);
    plain_label("Arrow", object, {size.x - 32, 0}, {28, size.y}, 18).set_text("\u25BC");
    // The list hangs directly below the field and is four rows tall: 176 units for a field 44
    // high.
    SceneObject& list_template = box("Template", object, {0, size.y}, {size.x, 4 * size.y}, Palette::quiet_button);
    SceneObject& viewport = fill("Viewport", list_template, engine::ui::Color::clear());
    SceneObject& items = box("Content", viewport, {0, 0}, {size.x, 4 * size.y}, engine::ui::Color::clear());
    SceneObject& item = box("Item", items, {2, 2}, {size.x - 4, size.y}, Palette::panel);
    auto& item_toggle = item.add_component<engine::ui::Toggle>();
    item_toggle.set_target_graphic(item.get_component<engine::ui::Image>());
    auto& item_text = plain_label("Item Label", item, {8, 0}, {size.x - 20, size.y}, 20, Palette::text,
                                  engine::ui::TextAnchor::MiddleLeft);
    dropdown.set_list_template(&list_template);
    dropdown.set_item_text(&item_text);
    // Hidden once its parts are linked, as it would otherwise lie open over the controls below the
    // field.
    list_template.set_active(false);
    return dropdown;
}

// A scroll view of viewport size; the content grows downwards from the top.
engine::ui::ScrollRect& scroll_view(const std::string& name, SceneObject& parent, engine::Vec2 position, engine::Vec2 size) {
    SceneObject& view = box(name, parent, position, size, Palette::panel);
    SceneObject& viewport = fill("Viewport", view, engine::ui::Color::clear());
    viewport.add_component<engine::ui::RectMask>();
    SceneObject& content = engine::ui::create_ui_object("Content", &viewport);
    auto& rect = engine::ui::rect_of(content);
    // The content is pinned to the viewport's top edge and stretched over its width. With a size
    // delta of zero it is as wide as the viewport and has no height of its own; the height comes
    // from the delta's second value, so there is nothing to scroll until that is set.
    rect.set_anchors({0, 0}, {1, 0});
    rect.set_pivot({0, 0});
    rect.set_anchored_position({0, 0});
    rect.set_size_delta({0, 0});
    auto& scroll = view.add_component<engine::ui::ScrollRect>();
    scroll.set_viewport(&viewport);
    scroll.set_content(&content);
    scroll.set_horizontal(false);
    return scroll;
}

// One row of the list: a toggle over the whole row, with an icon and the entry's name.
SceneObject& row_template(SceneObject& parent, engine::ui::ToggleGroup& group, float width, float height) {
    SceneObject& row = box("FileRow", parent, {0, 0}, {width, height}, Palette::panel);
    // Made before the icon and the name so that it lies behind them. It is the toggle's graphic,
    // so it shows only while the row is selected.
    SceneObject& highlight = fill("Selected", row, engine::ui::Color::rgba8(187, 222, 251));
    // The icon is centred in the row's height: in a row of 34 it starts at (34 - 24) / 2 = 5. It
    // ends at 32, and the name starts at 40.
    auto* icon = box("Icon", row, {8, (height - 24) / 2}, {24, 24}, engine::ui::Color::white()).get_component<engine::ui::Image>();
    icon->set_preserve_aspect(true);
    auto& text = plain_label("Text", row, {40, 0}, {width - 48, height}, 20, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    auto& toggle = row.add_component<engine::ui::Toggle>();
    toggle.set_target_graphic(row.get_component<engine::ui::Image>());
    toggle.set_graphic(highlight.get_component<engine::ui::Image>());
    // Toggles of one group switch each other off, so selecting a row clears the row selected
    // before it.
    toggle.set_group(&group);
    // Keeps direct pointers to the icon and the name, so a row can be filled without looking up
    // its children by name.
    auto& item = row.add_component<TOLVARFileBrowser::FileBaseTemp>();
    item.fIcon = icon;
    item.fText = &text;
    return row;
}

}  // namespace

// Builds the dialog hidden and returns its component, to which the caller adds its own cancel
// handler. The buttons made with an empty action do nothing by themselves; they are handed over in
// the dialog's fields.
TOLVARFileBrowser::FileBrowser& build_file_browser() {
    SceneObject& surface = top_canvas("File_Browser_Canvas");
    auto& dialog = surface.add_component<TOLVARFileBrowser::FileBrowser>();

    SceneObject& panel = fill("File_Browser", surface, Palette::shade);
    // The card's middle lies at 140 + 500 = 640 and 70 + 290 = 360, the centre of a 1280 by 720
    // layout. The anchor ties it to the centre of the panel, so it stays there at other sizes.
    SceneObject& card = box("Card", panel, {140, 70}, {1000, 580}, Palette::background);
    anchor_to(card, {0.5f, 0.5f});
    dialog.m_FileBrowserPanel = &panel;
    dialog.m_Title = &plain_label("Title", card, {20, 8}, {800, 44}, 28, Palette::text, engine::ui::TextAnchor::MiddleLeft);
    dialog.m_QuitBtn = &button("Quit", card, "\u2715", {940, 8}, {48, 44}, {}, Palette::quiet_button);
    closes_by_escape(panel, {dialog.m_QuitBtn.get()});

    // Address bar with its history buttons, the folder button and the filter.
    dialog.m_BackBtn = &button("Back", card, "\u25C0", {20, 60}, {44, 44}, {}, Palette::quiet_button);
    dialog.m_ForwardBtn = &button("Forward", card, "\u25B6", {70, 60}, {44, 44}, {}, Palette::quiet_button);
    dialog.m_UpBtn = &button("Up", card, "\u25B2", {120, 60}, {44, 44}, {}, Palette::quiet_button);
    dialog.m_RefreshBtn = &button("Refresh", card, "\u21BB", {170, 60}, {44, 44}, {}, Palette::quiet_button);
    // The widths in this row add up: the address ends at 740, the folder button at 828 and the
    // filter at 986, the same right edge as the preview and the Cancel button. Widening one means
    // moving those after it.
    dialog.m_AddressInput = &input_field("Address", card, {224, 60}, {516, 44});
    show_the_end(*dialog.m_AddressInput);
    dialog.m_OpenFolder = &button("OpenFolder", card, "Show", {748, 60}, {80, 44}, {}, Palette::quiet_button, 20);
    dialog.m_FileTypeDropDpwn = &filter_dropdown(card, {836, 60}, {150, 44});

    // Bookmarks on the left, the list in the middle, the preview on the right.
    SceneObject& marks = box("NavPanel", card, {20, 116}, {190, 340}, engine::ui::Color::clear());
    dialog.m_NavPanel = &marks;
    SceneObject& mark_template = box("BookMark", card, {0, 0}, {190, 48}, Palette::button);
    mark_template.add_component<engine::ui::Button>();
    plain_label("Text", mark_template, {8, 0}, {174, 48}, 20, Palette::light_text, engine::ui::TextAnchor::MiddleLeft);
    // The template itself is switched off here, unlike the row template further down, which is
    // hidden only through its parent.
    mark_template.set_active(false);
    dialog.m_BookMarkTemp = &mark_template;

    // The height comes from the FileBrowser's own constant, which the preview uses too, so both
    // change together. The controls below stand at a fixed 430, so from 116 there is room for 314
    // units at most.
    auto& list = scroll_view("List", card, {220, 116}, {480, TOLVARFileBrowser::FileBrowser::ViewPortHeight});
    dialog.m_MainContentSR = &list;
    auto& group = list.content()->add_component<engine::ui::ToggleGroup>();
    // An inactive parent without size: a row moved below it disappears without its own active flag
    // being touched, and shows again once it is back under the list.
    SceneObject& pool = box("Pool", card, {0, 0}, {0, 0}, engine::ui::Color::clear());
    pool.set_active(false);
    dialog.m_Pool = &pool;
    // The pool parks rows scrolled out of view; the template stays apart from them.
    SceneObject& templates = box("Templates", card, {0, 0}, {0, 0}, engine::ui::Color::clear());
    templates.set_active(false);
    // The row is as wide as the list, 480, and joins the group on the list's content, which is why
    // the list has to be built first.
    SceneObject& row = row_template(templates, group, 480, 34);
    dialog.m_FileBaseTemp = &row;
    dialog.m_NoFilesTemp = &plain_label("NoFiles", templates, {0, 0}, {480, 34}, 20, Palette::text).object();
    // Both fields point at the same row, so a change made through one is seen through the other.
    dialog.m_FileBaseTempMobile = &row;
    dialog.iconItems = std::make_shared<TOLVARFileBrowser::FBItems>();
    dialog.iconItems->m_FileIcon = picture("file.svg");
    dialog.iconItems->m_DirectoryIcon = picture("folder.svg");
    // The extensions are written without their dot. They all show the same drawing, though each
    // entry holds a sprite object of its own.
    for (const char* extension : {"qvtm", "qvtd", "qvta", "qvtr", "qlan", "tkf"})
        dialog.iconItems->icons.emplace_back(extension, picture("program.svg"));

    SceneObject& preview = box("PreviewPanel", card, {710, 116}, {276, TOLVARFileBrowser::FileBrowser::ViewPortHeight},
                               Palette::panel);
    dialog.m_PreviewPanel = &preview;
    auto* image = box("PreviewImage", preview, {8, 8}, {260, 290}, engine::ui::Color::white()).get_component<engine::ui::Image>();
    image->set_preserve_aspect(true);
    image->object().set_active(false);
    dialog.m_PreviewImage = image;
    auto& text_view = scroll_view("TextPreview", preview, {0, 0}, {276, TOLVARFileBrowser::FileBrowser::ViewPortHeight});
    auto& preview_text = plain_label("Text", *text_view.content(), {8, 8}, {260, 2000}, 14, Palette::text,
                                     engine::ui::TextAnchor::UpperLeft);
    dialog.m_TextPreview = &text_view;
    dialog.m_TextPreviewText = &preview_text;
    text_view.object().set_active(false);
    // The picture and the text view above start hidden and this label does not, so an untouched
    // preview panel reads "No preview".
    dialog.m_NoPreviewText = &label("NoPreview", preview, "No preview", {0, 130}, {276, 40}, 20, Palette::quiet_button).object();

    dialog.m_showNavPanelToggle = &check_box("ShowNav", card, "Places", {20, 430}, {190, 44});
    dialog.m_showPreviewPanelToggle = &check_box("ShowPreview", card, "Preview", {710, 430}, {276, 44});

    // Item operations under the list.
    SceneObject& tools = box("Tools", card, {220, 430}, {480, 44}, engine::ui::Color::clear());
    // Made before the tool buttons because New folder's click refers to it. It is a child of the
    // panel and not of the card, so its dimmed layer can cover the whole dialog.
    SceneObject& new_folder = modal("NewFolderPanel", panel, "New folder");
    // The names stay on one line ("New folder" too), smaller where they must.
    const auto tool = [&tools](const std::string& name, const std::string& phrase, float x) {
        // Buttons 76 wide set 81 apart leave gaps of 5, hence the positions 0, 81, 162 and so on.
        // A new tool has to keep to that step.
        auto& made = button(name, tools, phrase, {x, 0}, {76, 44}, {}, Palette::quiet_button, 16);
        if (auto* words = made.object().get_component_in_children<engine::ui::Text>()) {
            words->set_horizontal_overflow(engine::ui::HorizontalOverflow::Overflow);
            words->set_shrink_to_fit(true);
        }
        return &made;
    };
    // The one tool wired here and not stored in the dialog: its click only opens the card. The
    // captured reference stays good after this function returns, as the card lives in the scene.
    tool("NewFolder", "New folder", 0)->on_click.add([&new_folder] { new_folder.set_active(true); });
    dialog.m_RenameFile = tool("Rename", "Rename", 81);
    dialog.m_DeleteFolderBtn = tool("Delete", "Delete", 162);
    // One button serves both fields, so a listener added through either of them ends up on the
    // same button.
    dialog.m_DeleteButton = dialog.m_DeleteFolderBtn;
    dialog.m_CopyFile = tool("Copy", "Copy", 243);
    dialog.m_CutFile = tool("Cut", "Cut", 324);
    dialog.m_PasteFile = tool("Paste", "Paste", 405);

    // Name and the two answers.
    label("NameLabel", card, "Name", {20, 500}, {190, 48}, 22, Palette::text, engine::ui::TextAnchor::MiddleRight);
    dialog.m_NameInput = &input_field("Name", card, {220, 500}, {480, 48}, 24);
    // A plain button, as its words are handed to the dialog in m_SubmitBtnText to be rewritten,
    // which a label bound to a phrase would not suit.
    auto& submit = plain_button("Submit", card, {710, 500}, {136, 48});
    dialog.m_SubmitBtn = &submit;
    dialog.m_SubmitBtnText = submit.object().find_child("Label")->get_component<engine::ui::Text>();
    dialog.m_CancelBtn = &button("Cancel", card, "Cancel", {852, 500}, {134, 48}, {}, Palette::quiet_button);

    // The modal cards: new folder, rename, delete confirmation, overwrite alert.
    SceneObject& new_card = *new_folder.find_child("Card");
    dialog.m_NewFolderPanel = &new_folder;
    dialog.m_NewFolderInputfield = &input_field("Name", new_card, {20, 70}, {380, 48});
    dialog.m_NewFolderCreateBtn = &button("Create", new_card, "Create", {20, 136}, {180, 48}, {});
    // Cancel only hides the card: a name already typed stays in the field, and the dialog is not
    // told. The rename and delete cards work the same way.
    closes_by_escape(new_folder, {&button("Cancel", new_card, "Cancel", {220, 136}, {180, 48},
                                        [&new_folder] { new_folder.set_active(false); }, Palette::quiet_button)});

    SceneObject& rename = modal("RenamePanel", panel, "Rename");
    SceneObject& rename_card = *rename.find_child("Card");
    dialog.m_RenameFilePanel = &rename;
    dialog.m_RenameFileInputfield = &input_field("Name", rename_card, {20, 70}, {380, 48});
    dialog.m_RenameFileBtn = &button("Rename", rename_card, "Rename", {20, 136}, {180, 48}, {});
    closes_by_escape(rename, {&button("Cancel", rename_card, "Cancel", {220, 136}, {180, 48},
                                    [&rename] { rename.set_active(false); }, Palette::quiet_button)});

    SceneObject& remove = modal("DeletePanel", panel, "Delete");
    SceneObject& remove_card = *remove.find_child("Card");
    dialog.m_DeleteFolderPanel = &remove;
    // The name replaces "{0}": for a folder called Demo the card asks Delete "Demo"? A translation
    // has to keep that mark, or the user would not see what is about to be deleted.
    dialog.m_DeleteFolderMsg = &message_template(remove_card, "Delete \"{0}\"? It cannot be undone.");
    dialog.m_DeleteFolderSubmitBtn = &button("Delete", remove_card, "Delete", {20, 136}, {180, 48}, {}, Palette::accent);
    closes_by_escape(remove, {&button("Cancel", remove_card, "Cancel", {220, 136}, {180, 48},
                                    [&remove] { remove.set_active(false); }, Palette::quiet_button)});

    SceneObject& alert = modal("AlertPanel", panel, "Replace?");
    SceneObject& alert_card = *alert.find_child("Card");
    dialog.m_AlertPannel = &alert;
    dialog.m_AlertWindowMSG = &message_template(alert_card, "\"{0}\" exists already. Replace it?");
    dialog.m_AlertOKBtn = &button("OK", alert_card, "Replace", {20, 136}, {180, 48}, {}, Palette::accent);
    // Unlike the Cancel buttons of the other cards, this one has no action here and is stored in
    // the dialog, which therefore can act on the refusal. Escape is tied to the same button, so
    // the key counts as a refusal and not as a mere closing.
    dialog.m_AlertCancelBtn = &button("Cancel", alert_card, "Cancel", {220, 136}, {180, 48}, {}, Palette::quiet_button);
    closes_by_escape(alert, {dialog.m_AlertCancelBtn.get()});

    // Switching off the panel hides the card and the modal cards with it. The canvas above, which
    // carries the FileBrowser component, stays active.
    panel.set_active(false);
    return dialog;
}

// Builds the shared pop-up hidden, with its title, message and button labels left empty for the
// window to fill. Its card is centred like the dialog's: 390 + 250 = 640 and 210 + 150 = 360.
DynamicPopupWindow& build_popup_window() {
    SceneObject& surface = top_canvas("Popup_Canvas");
    auto& window = surface.add_component<DynamicPopupWindow>();
    SceneObject& panel = fill("Popup", surface, Palette::shade);
    SceneObject& card = box("Card", panel, {390, 210}, {500, 300}, Palette::panel);
    anchor_to(card, {0.5f, 0.5f});
    window.parentPanel = &panel;
    window.titleTextBlock = &plain_label("Title", card, {20, 10}, {460, 50}, 28);
    // The message is an input field made read-only, so it cannot be edited. It takes several lines
    // and starts at the top left, so that a long message reads from its beginning.
    auto& message = input_field("Message", card, {20, 70}, {460, 140}, 20);
    message.set_read_only(true);
    message.set_line_type(engine::ui::LineType::MultiLineNewline);
    message.text_component()->set_alignment(engine::ui::TextAnchor::UpperLeft);
    window.messageTextBlock = &message;
    // Three buttons of 146 at steps of 157 run from 20 to 480, leaving the same margin of 20 on
    // both sides of the card.
    window.confirmButton = &plain_button("Confirm", card, {20, 228}, {146, 56});
    window.dismissButton = &plain_button("Dismiss", card, {177, 228}, {146, 56});
    window.cancelButton = &plain_button("Cancel", card, {334, 228}, {146, 56}, Palette::quiet_button);
    // Escape is given Cancel and Dismiss but not Confirm, so the key cannot agree to what the
    // window asks. The buttons have to be stored in the window before this call reads them.
    closes_by_escape(panel, {window.cancelButton.get(), window.dismissButton.get()});
    panel.set_active(false);
    return window;
}
