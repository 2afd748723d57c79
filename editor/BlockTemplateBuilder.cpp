#include "editor/BlockTemplateBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/localization/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockArt.h"
#include "editor/BlockLook.h"
#include "editor/BlockShape.h"
#include "editor/Block_ID.h"
#include "editor/CustomSortingOrder.h"
#include "editor/Drop_Slot.h"
#include "editor/Find_Keyboard.h"
#include "editor/InputRowLayout.h"
#include "editor/Override_Drag.h"
#include "editor/PropertyPanelBuilder.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace g = block_layout;
constexpr float connector_overlap = block_geometry::connector_overlap;
constexpr float top_padding = block_geometry::top_padding;
constexpr float tab_depth = block_geometry::tab_depth;

constexpr ui::Color kValueText = ui::Color::rgba8(30, 40, 50);

// Spacing inside blocks, on an 8-unit grid (canvas units).
constexpr float edge_room = 32;    // from a block's left or right edge to its contents
constexpr float gap = 24;          // between an icon, a label and the inputs
constexpr float icon_size = 80;    // icons on statements and top bars
constexpr float value_edge = 48;   // inside the round or pointed ends of a value block
constexpr float value_icon = 72;
constexpr float hat_rise = 40;     // a hat block's cap above the face of a statement
constexpr float least_value_width = 240;
// Empty inputs and conditions show their slot picture at its own size, so the dashes keep their
// length; the slot itself may be larger.
constexpr Vec2 empty_slot_size{192, 80};

float on_grid(float units) { return std::ceil(units / 8) * 8; }

float label_width(const std::string& text) {
    return ui::TextMeasurer::current().width(text, g::label_font, ui::FontStyle::Bold);
}

// A picture of the block art; pictures never take pointer hits apart from a block's own.
SceneObject& art(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                 std::shared_ptr<const ui::Sprite> sprite) {
    SceneObject& object = ui::create_ui_object(name, parent, position, size);
    auto& image = object.add_component<ui::Image>();
    show_picture(image, std::move(sprite));
    image.set_raycast_target(false);
    return object;
}

// One line in its box, white, bold; the font gets smaller only when the words do not fit.
ui::Text& label(SceneObject& parent, const std::string& text, Vec2 position, Vec2 size) {
    SceneObject& object = ui::create_ui_object("Label", parent, position, size);
    auto& words = object.add_component<ui::Text>();
    words.set_text(text);
    const float measured = label_width(text);
    const float fitting = measured > size.x ? g::label_font * size.x / measured : g::label_font;
    words.set_font_size(static_cast<int>(std::min({g::label_font, std::floor(fitting), size.y / 1.3f})));
    words.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
    words.set_font_style(ui::FontStyle::Bold);
    words.set_color(block_label_colour);
    words.set_alignment(ui::TextAnchor::MiddleLeft);
    words.set_raycast_target(false);
    return words;
}

// Statement connectors ("SlotM") take chains and are never full; number ("SlotNum") and
// condition ("SlotF") inputs take one block and refuse others while they hold it.
std::string slot_tag(const SlotDescriptor& slot) {
    if (slot.accepts & AcceptsBlockF) return "SlotM";
    if (slot.accepts & AcceptsBlockNum) return "SlotNum";
    return "SlotF";
}

std::string slot_name(SlotType type) { return "Slot_" + std::to_string(static_cast<int>(type)); }

bool is_input(SlotType type) { return type != SlotType::TYPE_10 && type != SlotType::TYPE_11 && type != SlotType::TYPE_12; }

// The middle of a statement-like face of height h, below its transparent band, above its tab.
float face_middle(float h) { return (top_padding + h - tab_depth) / 2; }

class ShapeBuilder {
public:
    ShapeBuilder(const BlockTemplate& descriptor, SceneObject& block, Block_ID& id)
        : d_(descriptor), block_(block), id_(id), category_(block_category(descriptor.kind)) {}

    void build() {
        switch (block_shape(d_.kind)) {
            case BlockShape::Plain: d_.block_type == Block_Type::Plugable ? statement() : value(); break;
            case BlockShape::Compare: compare(); break;
            case BlockShape::CBlock: container(); break;
            case BlockShape::IfElse: if_else(); break;
            case BlockShape::WaitUntil: wait_until(); break;
        }
        // The registry lists the slots in the order of the objects, which is the order the
        // generators walk the program in.
        for (auto* slot : block_.get_components_in_children<Drop_Slot>(true)) id_.Slots.emplace_back(slot);
    }

    // How much larger than an empty input a block plugged into a plain block can be before the
    // block grows: across, what its least width left beside its contents; up and down, its face
    // above the input's height.
    Vec2 spare_room() const { return spare_room_; }

private:
    std::shared_ptr<const ui::Sprite> sprite(BlockPart part) const { return block_sprite(part, category_); }

    const SlotDescriptor* descriptor_of(SlotType type) const {
        for (const auto& slot : d_.slots)
            if (slot.type == type) return &slot;
        return nullptr;
    }

    // A slot object at a place of holder; its lit picture is drawn on child 0 only while a
    // dragged block that fits hovers over it. A statement's glow shows below the connector, where the
    // dragged block will go.
    SceneObject* slot(SlotType type, SceneObject& holder, Vec2 position, Vec2 size) {
        const SlotDescriptor* descriptor = descriptor_of(type);
        if (!descriptor) return nullptr;
        SceneObject& object = ui::create_ui_object(slot_name(type), holder, position, size);
        object.set_tag(slot_tag(*descriptor));
        const BlockPart lit = lit_slot_picture(*descriptor);
        const bool statement_glow = lit == BlockPart::SlotStatementLit;
        const Vec2 glow_at = statement_glow ? Vec2{0, tab_depth} : Vec2{0, 0};
        const Vec2 glow_size = statement_glow ? Vec2{size.x, 96} : size;
        ui::create_ui_object("Picture", object, glow_at, glow_size);
        auto& drop = object.add_component<Drop_Slot>();
        drop.lit_picture = sprite(lit);
        drop.slotType = type;
        drop.BlockF = descriptor->accepts & AcceptsBlockF;
        drop.BlockNum = descriptor->accepts & AcceptsBlockNum;
        drop.BlockM = descriptor->accepts & AcceptsBlockM;
        drop.BlockBool = descriptor->accepts & AcceptsBlockBool;
        drop.BlockVar = descriptor->accepts & AcceptsBlockVar;
        drop.Parent = &block_;
        // Armed only while a block that fits is dragged.
        object.add_component<ui::TriggerBox>().set_enabled(false);
        return &object;
    }

    // The empty look of an input (a dashed field), centred in its slot's rectangle, shown until
    // a block is plugged in.
    SceneObject& empty_field(const std::string& name, SceneObject& parent, const SlotDescriptor& descriptor,
                             Vec2 slot_at, Vec2 slot_size) {
        const Vec2 size{std::min(slot_size.x, empty_slot_size.x), std::min(slot_size.y, empty_slot_size.y)};
        const Vec2 at{slot_at.x + (slot_size.x - size.x) / 2, slot_at.y + (slot_size.y - size.y) / 2};
        return art(name, parent, at, size, sprite(empty_slot_picture(descriptor).value_or(BlockPart::SlotValue)));
    }

    // An input's row: its empty field, then its slot on top of it. The row is where the typed
    // value the slot replaces gives way to a plugged block.
    void input(SlotType type, SceneObject& holder, Vec2 position) {
        const SlotDescriptor* descriptor = descriptor_of(type);
        if (!descriptor) return;
        const Vec2 size{g::input_width, g::input_height};
        const std::string number = std::to_string(static_cast<int>(type));
        SceneObject& row = ui::create_ui_object("Input_" + number, holder, position, size);
        SceneObject& field = empty_field("Field_" + number, row, *descriptor, {0, 0}, size);
        SceneObject* made = slot(type, row, {0, 0}, size);
        made->get_component<Drop_Slot>()->white_slot_image = field.get_component<ui::Image>();
    }

    // The kind's icon with its left side at x, centred on middle; returns where what follows starts.
    float icon(SceneObject& parent, float x, float middle, float size) {
        const char* file = component_icon(d_.kind);
        if (!file) return x;
        art("Icon", parent, {x, middle - size / 2}, {size, size}, icon_sprite(file));
        return x + size + gap;
    }

    // The inputs in a row from x, centred on middle; returns the x after the last one.
    float inputs(SceneObject& holder, float x, float middle) {
        for (const auto& descriptor : d_.slots)
            if (is_input(descriptor.type)) {
                input(descriptor.type, holder, {x, middle - g::input_height / 2});
                x += g::input_width + gap;
            }
        return x;
    }

    // The room beside the block's words for the settings its face shows there (filled by the
    // panel builder), from x, centred on middle; returns where what follows starts.
    float face_words(SceneObject& parent, float x, float middle) const {
        for (const float width : face_word_widths(d_.kind)) {
            SceneObject& place = ui::create_ui_object("Face_Word", parent, {x, middle - g::input_height / 2}, {width, g::input_height});
            auto& words = place.add_component<ui::Text>();
            words.set_font_size(static_cast<int>(g::label_font * 0.75f));
            words.set_font_style(ui::FontStyle::Bold);
            words.set_color(block_label_colour);
            words.set_alignment(ui::TextAnchor::MiddleLeft);
            words.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
            words.set_shrink_to_fit(true);
            words.set_raycast_target(false);
            x += width + gap;
        }
        return x;
    }

    float face_words_width() const {
        float width = 0;
        for (const float word : face_word_widths(d_.kind)) width += word + gap;
        return width;
    }

    float input_count() const {
        float n = 0;
        for (const auto& descriptor : d_.slots) n += is_input(descriptor.type) ? 1 : 0;
        return n;
    }

    // A next-block slot that stays at the bottom edge of holder however tall it grows.
    void bottom_next_slot(SceneObject& holder, float width) {
        SceneObject* next = slot(SlotType::TYPE_10, holder, {0, 0}, {width, connector_overlap});
        if (!next) return;
        auto& rect = ui::rect_of(*next);
        rect.set_anchors({0, 1}, {0, 1});
        rect.set_pivot({0, 0});
        rect.set_anchored_position({0, -connector_overlap});
        rect.set_size_delta({width, connector_overlap});
    }

    // The body slot stays at the bottom edge of the top bar when a tall condition grows it.
    void body_slot(SceneObject& top, float width) {
        SceneObject* body = slot(SlotType::TYPE_11, top, {0, 0}, {width - block_geometry::container_arm_width, connector_overlap});
        if (!body) return;
        auto& rect = ui::rect_of(*body);
        rect.set_anchors({0, 1}, {0, 1});
        rect.set_pivot({0, 0});
        rect.set_anchored_position({block_geometry::container_arm_width, -connector_overlap});
    }

    void size_block(Vec2 size) { ui::rect_of(block_).place_at({0, 0}, size); }

    void fill_root(BlockPart part) { show_picture(*block_.get_component<ui::Image>(), sprite(part)); }
    // Blocks drawn by their parts keep a root image only to take pointer hits.
    void clear_root() { block_.get_component<ui::Image>()->set_color(ui::Color::clear()); }

    // A statement is as wide as its icon, words and inputs, and no narrower than the others;
    // a hat block's cap rises above the
    // face, a declaration has neither notch nor tab.
    void statement() {
        const BlockPart part = block_parts(d_).front();
        const float h = part == BlockPart::Hat ? g::statement_height + hat_rise : g::statement_height;
        const float middle = part == BlockPart::Root ? h / 2 : face_middle(h) + (part == BlockPart::Hat ? hat_rise / 2 : 0);
        const std::string words = block_label(d_);
        const float icon_room = component_icon(d_.kind) ? icon_size + gap : 0;
        const float words_w = label_width(words);
        const float inputs_w = face_words_width() + input_count() * (g::input_width + gap);
        const float x = edge_room + icon_room;
        // What follows the words starts on the grid, so the row's parts keep whole places.
        const float settings_x = on_grid(x + words_w + gap);
        const float needed = on_grid(settings_x + inputs_w + edge_room);
        const float w = std::max(g::statement_width, needed);
        size_block({w, h});
        fill_root(part);
        // The next-block slot comes first, so the registry lists slots in the order of the objects.
        slot(SlotType::TYPE_10, block_, {0, h - connector_overlap}, {w, connector_overlap});
        const float face = h - connector_overlap - (part == BlockPart::Hat ? hat_rise : 0);
        spare_room_ = {w - needed, face - g::input_height};
        label(block_, words, {x, middle - face / 2}, {words_w + 1, face});
        inputs(block_, face_words(block_, settings_x, middle), middle);
        icon(block_, edge_room, middle, icon_size);
    }

    void value() {
        const bool number = d_.kind == Flowcontrols::Number || d_.kind == Flowcontrols::Float;
        const float h = g::value_height, middle = h / 2;
        const std::string words = number ? std::string() : block_label(d_);
        const float icon_room = component_icon(d_.kind) ? value_icon + gap / 2 : 0;
        const float words_w = number ? 0 : label_width(words);
        const bool colour_row = d_.kind == Flowcontrols::ColorSensor;
        const float inputs_w = face_words_width() + (colour_row ? g::colour_row_width + gap : 0) + input_count() * (g::input_width + gap);
        const float x = value_edge + icon_room;
        const float settings_x = on_grid(x + words_w + gap);
        const float needed = on_grid(settings_x + inputs_w + value_edge - gap);
        const float w = number ? g::number_width : std::max(least_value_width, needed);
        spare_room_ = {w - needed, h - g::input_height};
        size_block({w, h});
        fill_root(block_parts(d_).front());
        label(block_, words, {x, 0}, {std::max(words_w, 1.0f) + 1, h});
        if (number) value_field();
        float after_words = face_words(block_, settings_x, middle);
        if (colour_row) {
            ui::create_ui_object("Colour_Room", block_, {after_words, middle - g::input_height / 2}, {g::colour_row_width, g::input_height});
            after_words += g::colour_row_width + gap;
        }
        inputs(block_, after_words, middle);
        icon(block_, value_edge, middle, value_icon);
    }

    // Child 1 -> child 0: the white field a child types the number into.
    void value_field() {
        const Vec2 size{g::number_width - 48, g::value_height - 32};
        SceneObject& row = ui::create_ui_object("Field", block_, {24, 16}, size);
        SceneObject& field = art("Value", row, {0, 0}, size, sprite(BlockPart::Field));
        field.get_component<ui::Image>()->set_raycast_target(true);
        auto& input_field = field.add_component<ui::InputField>();
        field.add_component<Find_Keyboard>();
        field.add_component<Override_Drag>().Drag_Handler_Parent = block_.get_component<Arduino_DragHandeler>();
        SceneObject& shown = ui::create_ui_object("Text", field, {16, 0}, {size.x - 32, size.y});
        auto& text = shown.add_component<ui::Text>();
        text.set_font_size(56);
        text.set_color(kValueText);
        text.set_alignment(ui::TextAnchor::MiddleCenter);
        text.set_raycast_target(false);
        input_field.set_text_component(&text);
        const bool whole = d_.kind == Flowcontrols::Number;
        input_field.set_content_type(whole ? ui::ContentType::IntegerNumber : ui::ContentType::DecimalNumber);
        input_field.set_text_without_notify(whole ? "0" : "0.0");
    }

    void compare() {
        clear_root();
        size_block({631, 120});
        const auto parts = block_parts(d_);
        const auto side = [&](const char* name, BlockPart part, float x, float slot_x, SlotType type) {
            SceneObject& picture = art(name, block_, {0, 0}, {220, 120}, sprite(part));
            auto& rect = ui::rect_of(picture);
            rect.set_anchors({0, 0}, {0, 0});
            rect.set_pivot({0, 0.5f});
            rect.set_anchored_position({x, 61});
            const auto centred_left = [](SceneObject& o, float at_x, Vec2 size) {
                auto& r = ui::rect_of(o);
                r.set_anchors({0, 0.5f}, {0, 0.5f});
                r.set_pivot({0, 0.5f});
                r.set_size_delta(size);
                r.set_anchored_position({at_x, 0});
            };
            const SlotDescriptor* descriptor = descriptor_of(type);
            SceneObject& slot_picture =
                art("Slot_Picture", picture, {0, 0}, empty_slot_size,
                    sprite(descriptor ? empty_slot_picture(*descriptor).value_or(BlockPart::SlotValue) : BlockPart::SlotValue));
            centred_left(slot_picture, slot_x, empty_slot_size);
            ui::create_ui_object("Value", picture, {slot_x, 20}, empty_slot_size);
            if (SceneObject* operand = slot(type, picture, {0, 0}, empty_slot_size)) {
                centred_left(*operand, slot_x, empty_slot_size);
                ui::rect_of(*operand).set_pivot({0, 0});
                ui::rect_of(*operand).set_anchored_position({slot_x, -40});
                operand->get_component<Drop_Slot>()->white_slot_image = slot_picture.get_component<ui::Image>();
            }
        };
        side("Left", parts[0], 0, 21, SlotType::TYPE_20);
        SceneObject& middle = art("Operator", block_, {0, 0}, {191, 120}, sprite(parts[1]));
        auto& rect = ui::rect_of(middle);
        rect.set_anchors({0, 0}, {0, 0});
        rect.set_pivot({0, 0.5f});
        rect.set_anchored_position({219, 61});
        // The operator stays in the middle of its picture as the operands grow it.
        auto& words = label(middle, block_label(d_), {0, 0}, {191, 120});
        words.set_alignment(ui::TextAnchor::MiddleCenter);
        auto& words_rect = ui::rect_of(words.object());
        words_rect.set_anchors({0, 0}, {1, 1});
        words_rect.set_offset_min({8, 0});
        words_rect.set_offset_max({-8, 0});
        side("Right", parts[2], 410, 5, SlotType::TYPE_21);
    }

    // The top bar: icon and words, then the condition (or count) slot where the words end.
    // Returns the condition slot's x.
    float top_bar_contents(SceneObject& top_picture, float width) {
        const float middle = face_middle(g::top_bar_height);
        const float x = icon(top_picture, edge_room, middle, icon_size);
        const std::string words = block_label(d_);
        const bool has_condition = descriptor_of(SlotType::TYPE_20) != nullptr;
        const float room_right = has_condition ? width - empty_slot_size.x - 2 * edge_room : width - edge_room;
        // The condition follows the words while the bar has room for it.
        const float slot_x = has_condition ? std::min(on_grid(x + label_width(words) + gap), room_right) : room_right;
        const float words_room = (has_condition ? slot_x - gap : room_right) - x;
        const float face = g::top_bar_height - connector_overlap;
        label(top_picture, words, {x, middle - face / 2}, {words_room, face});
        return slot_x;
    }

    SceneObject& top_bar_picture(BlockPart part, float width) {
        return art("Top_Picture", block_, {0, 0}, {width, g::top_bar_height}, sprite(part));
    }

    // The condition or count of a top bar: its empty look under the top-bar picture's words and the slot.
    void condition_slot(SceneObject& top_picture, SceneObject& holder, float x) {
        const SlotDescriptor* descriptor = descriptor_of(SlotType::TYPE_20);
        if (!descriptor) return;
        const Vec2 at{x, g::condition_slot_y};
        const Vec2 size{192, g::value_height};
        SceneObject& field = empty_field("Field_20", top_picture, *descriptor, at, size);
        SceneObject* made = slot(SlotType::TYPE_20, holder, at, size);
        made->get_component<Drop_Slot>()->white_slot_image = field.get_component<ui::Image>();
    }

    void container() {
        const float w = top_bar_width(d_.kind);
        const auto parts = block_parts(d_);
        clear_root();
        size_block({w, g::top_bar_height + g::empty_body_height - 48});
        art("Body_Picture", block_, {0, g::body_part_y}, {w, g::empty_body_height}, sprite(parts[0]));
        SceneObject& top_picture = top_bar_picture(parts[1], w);
        const float condition_x = top_bar_contents(top_picture, w);
        SceneObject& top = ui::create_ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        body_slot(top, w);
        condition_slot(top_picture, top, condition_x);
        SceneObject& bottom = ui::create_ui_object("Bottom", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        bottom_next_slot(bottom, w);
    }

    void if_else() {
        const float w = top_bar_width(d_.kind);
        const auto parts = block_parts(d_);
        const float down_y = g::body_part_y + g::empty_body_height - 53;
        clear_root();
        size_block({w, g::top_bar_height + 2 * g::empty_body_height - 48 - 55});
        SceneObject& then_picture = art("Then_Picture", block_, {0, g::body_part_y}, {w, g::empty_body_height}, sprite(parts[0]));
        art("Else_Picture", block_, {0, down_y}, {w, g::empty_body_height}, sprite(parts[1]));
        SceneObject& top_picture = top_bar_picture(parts[2], w);
        const float condition_x = top_bar_contents(top_picture, w);
        SceneObject& top = ui::create_ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        body_slot(top, w);
        condition_slot(top_picture, top, condition_x);
        SceneObject& middle = ui::create_ui_object("Middle", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        // The else body starts where the else bar's tab leads into the lower mouth.
        if (SceneObject* else_slot = slot(SlotType::TYPE_12, middle, {0, 0}, {w - block_geometry::container_arm_width, connector_overlap})) {
            auto& rect = ui::rect_of(*else_slot);
            rect.set_anchors({0, 1}, {0, 1});
            rect.set_pivot({0, 0});
            rect.set_anchored_position({block_geometry::container_arm_width, -connector_overlap});
        }
        SceneObject& bottom = ui::create_ui_object("Bottom", block_, {0, down_y}, {w, g::empty_body_height});
        bottom_next_slot(bottom, w);
        // "else" on the bar at the bottom of the "then" part, which grows with that body.
        const std::string words = PhraseStore::instance().text("else", "else");
        auto& else_words = label(then_picture, words, {0, 0}, {label_width(words) + 1, else_bar_height});
        auto& rect = ui::rect_of(else_words.object());
        rect.set_anchors({0, 1}, {0, 1});
        rect.set_pivot({0, 1});
        rect.set_anchored_position({edge_room + icon_size + gap, -tab_depth});
    }

    void wait_until() {
        const float w = top_bar_width(d_.kind);
        clear_root();
        size_block({w, g::top_bar_height});
        bottom_next_slot(block_, w);
        SceneObject& top_picture = top_bar_picture(block_parts(d_).front(), w);
        const float condition_x = top_bar_contents(top_picture, w);
        SceneObject& top = ui::create_ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        ui::create_ui_object("Value", top, {0, 0}, {0, 0});
        condition_slot(top_picture, top, condition_x);
    }

    // The else bar of an if-else picture, above its tab.
    static constexpr float else_bar_height = 129;

    const BlockTemplate& d_;
    SceneObject& block_;
    Block_ID& id_;
    BlockCategory category_;
    Vec2 spare_room_;
};

bool shows_with_line(const BlockTemplate& descriptor) {
    if (descriptor.block_type != Block_Type::Plugable || descriptor.tag != "BlockF") return false;
    return descriptor.kind != Flowcontrols::Start && descriptor.kind != Flowcontrols::Setup;
}

}  // namespace

SceneObject& build_block_template(const BlockTemplate& descriptor, SceneObject* parent) {
    SceneObject& block = ui::create_ui_object(std::string(descriptor.name), parent);
    block.set_tag(std::string(descriptor.tag));
    // The record comes first: relinking and the generators look it up on every block.
    auto& record = block.add_component<Arduino_Element>();
    block.add_component<ui::Image>();
    record.Flowcontrol = descriptor.kind;
    record.block_type = descriptor.block_type;
    record.is_Control_Parent = descriptor.is_Control_Parent;
    record._is_Block_Container = descriptor.is_Block_Container;
    auto& id = block.add_component<Block_ID>();
    id.ardElement = &record;
    record.block_ID_script = &id;
    block.add_component<Arduino_DragHandeler>();
    block.add_component<ui::CanvasGroup>();
    block.add_component<ui::Canvas>();
    block.add_component<CustomSortingOrder>();
    // The block's own box finds the slot under it while it is dragged; at rest it is off.
    block.add_component<ui::TriggerBox>().set_enabled(false);

    ShapeBuilder shape(descriptor, block, id);
    shape.build();
    Arduino_DragHandeler::fit_head_box(block);
    build_block_settings(block, id, descriptor);
    if (keeps_property_panel(descriptor)) id.Properties = &build_property_panel(block, id, record, descriptor, true);
    // Only now is every part of the row in its place.
    if (block_shape(descriptor.kind) == BlockShape::Plain) InputRowLayout::remember(block, shape.spare_room());

    if (shows_with_line(descriptor)) {
        SceneObject& line = ui::create_ui_object("With-connector", block, {0, 0}, {53, 0});
        show_picture(line.add_component<ui::Image>(), editor_sprite(EditorPicture::Connector));
        line.set_active(false);
    }
    return block;
}
