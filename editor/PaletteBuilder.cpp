#include "editor/PaletteBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/state/BoardFlags.h"
#include "foundation/state/Functions.h"
#include "foundation/localization/PhraseStore.h"
#include "foundation/widgets/TipTextManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/BlockArt.h"
#include "editor/BlockLook.h"
#include "editor/BlockShape.h"
#include "editor/BlockTemplateBuilder.h"
#include "editor/Commands_Inventory.h"
#include "editor/Inventory_Blocks.h"
#include "editor/TabCategories.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float tab_column_width = 56;
constexpr float strip_width = 204;
constexpr float section_title_height = 44;
constexpr float cell_gap = 16;
constexpr float cell_inset = 8;
constexpr float end_room = 720;
constexpr float wheel_step = 225;

ui::Text& text(SceneObject& parent, const std::string& words, Vec2 position, Vec2 size, int font, ui::Color color) {
    auto& label = ui::create_ui_object("Label", parent, position, size).add_component<ui::Text>();
    label.set_text(words);
    label.set_font_size(font);
    label.set_color(color);
    label.set_font_style(ui::FontStyle::Bold);
    label.set_alignment(ui::TextAnchor::MiddleLeft);
    label.set_raycast_target(false);
    return label;
}

std::string localised(std::string_view english) {
    return PhraseStore::instance().text(std::string(english), std::string(english));
}

// The scale of a cell's picture: as large as the strip allows with a label of 11 to 13 pixels,
// always a whole number of pixels for the label's font, which keeps its letters crisp.
float cell_scale(float block_width) {
    const float fitting = std::floor(block_layout::label_font * (strip_width - 2 * cell_inset) / block_width);
    return std::clamp(fitting, 11.0f, 13.0f) / block_layout::label_font;
}

// What a plain block shows after its words: the settings beside them ("Face_Word", the colour
// sensor's "Colour_Room") and the rows of its value inputs ("Input_<slot>").
std::vector<SceneObject*> settings_after_words(const SceneObject& block) {
    std::vector<SceneObject*> settings;
    for (SceneObject* child : block.children())
        if (child->name() == "Face_Word" || child->name() == "Colour_Room" || child->name().rfind("Input_", 0) == 0)
            settings.push_back(child);
    return settings;
}

// How wide a block's picture stands in the palette: a plain block shows its icon and words
// only, so the widest blocks fit the strip with words as large as the others'. Its settings come
// with the block taken out.
float palette_width(const SceneObject& block) {
    const float whole = ui::rect_of(block).size_delta().x;
    const SceneObject* words = block.find_child("Label");
    if (settings_after_words(block).empty() || !words) return whole;
    const auto& rect = ui::rect_of(*words);
    constexpr float edge_room = 32;
    return std::min(whole, std::max(block_layout::statement_width, rect.anchored_position().x + rect.size_delta().x + edge_room));
}

// A picture of the block under its waiting copy: the same template, inert.
void add_cell_picture(SceneObject& cell, const SceneObject& original, float scale) {
    SceneObject& picture = SceneObject::instantiate(original, &cell);
    picture.set_name("Picture");
    picture.transform().set_local_scale({scale, scale, scale});
    for (SceneObject* setting : settings_after_words(picture)) setting->set_active(false);
    auto& rect = ui::rect_of(picture);
    rect.set_size_delta({palette_width(original), rect.size_delta().y});
    for (auto* image : picture.get_components_in_children<ui::Graphic>(true)) image->set_raycast_target(false);
    // Settings belong to blocks on the canvas, and so does what stands under a block.
    for (const char* button : {"Expand_Button", "Shrink_Button"})
        if (SceneObject* found = picture.find_child(button)) found->set_active(false);
    const float height = ui::rect_of(original).size_delta().y;
    for (SceneObject* part : picture.children())
        if (ui::rect_of(*part).anchored_position().y >= height) part->set_active(false);
    if (auto* handler = picture.get_component<Arduino_DragHandeler>()) {
        handler->Disable_Children_Box_Collider();
        handler->set_enabled(false);
    }
}

}  // namespace

PaletteChoice PaletteChoice::of_running_editor() {
    PaletteChoice choice;
    if (const BoardFlags* hub = BoardFlags::Current) {
        if (hub->_isQuillan)
            choice.board = OnQuillan;
        else if (hub->_isSarvento)
            choice.board = OnSarvento;
        else if (hub->_isVeka)
            choice.board = OnVeka;
        else
            choice.board = OnDorv;
    }
    const bool arduino = choice.board == OnSarvento && Functions::Instance && Functions::Instance->Arduino_Mode();
    choice.mode = arduino ? InArduinoMode : InTimedMode;
    return choice;
}

void PaletteCells::on_first_frame() {
    if (!filled) fill(PaletteChoice::of_running_editor());
}

void PaletteCells::fill(const PaletteChoice& choice) {
    auto* registry = Commands_Inventory::Instance;
    if (!strip || !registry) return;
    filled = true;
    float y = 0;
    for (int c = 0; c < block_category_count; ++c) {
        const auto category = static_cast<BlockCategory>(c);
        SceneObject& section = ui::create_ui_object(std::string(category_title(category)), *strip, {0, y}, {strip_width, 0});
        text(section, localised(category_title(category)), {8, 0}, {strip_width - 8, section_title_height}, 20,
             category_colours(category).outline);
        float inside = section_title_height;
        for (const auto& descriptor : block_templates()) {
            if (block_category(descriptor.kind) != category || !choice.offers(descriptor)) continue;
            SceneObject* original = registry->Return_Inventory_Item(descriptor.name);
            if (!original) continue;
            const float scale = cell_scale(palette_width(*original));
            // Blocks too wide for the strip also wait smaller.
            if (auto* handler = original->get_component<Arduino_DragHandeler>())
                handler->initial_Size = std::min(handler->initial_Size, scale);
            const Vec2 block_size = Vec2{palette_width(*original), ui::rect_of(*original).size_delta().y} * scale;
            SceneObject& cell = ui::create_ui_object(std::string(descriptor.name), section, {cell_inset, inside}, block_size);
            add_cell_picture(cell, *original, scale);
            cell.add_component<Inventory_Blocks>().make_waiting_block();
            if (PhraseStore::instance().find("Tip_" + std::string(descriptor.name)))
                cell.add_component<TipTextManager>().the_name = "Tip_" + std::string(descriptor.name) + "-txt";
            inside += block_size.y + cell_gap;
        }
        ui::rect_of(section).set_size_delta({strip_width, inside + cell_gap});
        if (tabs) tabs->content.emplace_back(&section);
        y += inside + cell_gap;
    }
    // Room below the last section, so a tab can bring any section to the top.
    ui::rect_of(*strip).set_size_delta({strip_width, y + end_room});
    registry->on_enable();
}

SceneObject& build_palette(SceneObject& palette) {
    SceneObject& holder = ui::create_ui_object("Blocks", palette, {0, 60}, {tab_column_width + strip_width, 0});
    auto& holder_rect = ui::rect_of(holder);
    holder_rect.set_anchors({0, 0}, {0, 1});
    holder_rect.set_offset_min({0, 60});
    holder_rect.set_offset_max({tab_column_width + strip_width, 0});

    // The hidden templates of every block kind.
    auto& registry = holder.add_component<Commands_Inventory>();
    SceneObject& templates = ui::create_ui_object("Block_Templates", holder, {0, 0}, {0, 0});
    templates.set_active(false);
    for (const auto& descriptor : block_templates())
        registry.Inventory_Items.emplace_back(&build_block_template(descriptor, &templates));

    // The strip scrolls inside its viewport.
    SceneObject& viewport = ui::create_ui_object("Viewport", &holder);
    auto& viewport_rect = ui::rect_of(viewport);
    viewport_rect.set_anchors({0, 0}, {0, 1});
    viewport_rect.set_pivot({0, 0});
    viewport_rect.set_offset_min({tab_column_width, 0});
    viewport_rect.set_offset_max({tab_column_width + strip_width, 0});
    viewport.add_component<ui::Image>().set_color(ui::Color::rgba8(248, 250, 252));
    viewport.add_component<ui::RectMask>();
    SceneObject& strip = ui::create_ui_object("Content", viewport, {0, 0}, {strip_width, 0});
    auto& scroll = holder.add_component<ui::ScrollRect>();
    scroll.set_viewport(&viewport);
    scroll.set_content(&strip);
    scroll.set_horizontal(false);
    // A notch of the wheel moves about three rows of blocks.
    scroll.set_scroll_sensitivity(wheel_step);

    auto& tabs = holder.add_component<TabCategories>();
    tabs.Content = &strip;
    for (int c = 0; c < block_category_count; ++c) {
        const auto category = static_cast<BlockCategory>(c);
        SceneObject& tab = ui::create_ui_object(std::string(category_title(category)) + "_Tab", holder,
                                     {8, 8 + static_cast<float>(c) * 52}, {c == 0 ? 40.0f : 30.0f, 40});
        show_picture(tab.add_component<ui::Image>(), block_sprite(BlockPart::Tab, category));
        // An icon, not a letter: categories share first letters in some languages.
        SceneObject& icon = ui::create_ui_object("Icon", tab, {4, 9}, {22, 22});
        auto& picture = icon.add_component<ui::Image>();
        show_picture(picture, icon_sprite(category_icon(category)));
        picture.set_raycast_target(false);
        tab.add_component<ui::Button>().on_click.add([&tabs, c] { tabs.Change_Category(c); });
        // The category's name shows as the tab's tip.
        tab.add_component<TipTextManager>().the_name = std::string(category_title(category));
        tabs.tabs.emplace_back(&tab);
    }

    auto& cells = holder.add_component<PaletteCells>();
    cells.strip = &strip;
    cells.tabs = &tabs;
    return holder;
}
