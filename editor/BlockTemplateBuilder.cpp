#include "editor/BlockTemplateBuilder.h"

#include <algorithm>
#include <string>

#include "app/shared/PhraseStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TriggerBox.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockLook.h"
#include "editor/BlockShape.h"
#include "editor/Block_ID.h"
#include "editor/CustomSortingOrder.h"
#include "editor/Drop_Slot.h"
#include "editor/Find_Keyboard.h"
#include "editor/Override_Drag.h"
#include "editor/PropertyPanelBuilder.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace g = block_layout;
constexpr float connector_overlap = block_geometry::connector_overlap;

constexpr ui::Color kWhite = ui::Color::rgba8(255, 255, 255);

SceneObject& ui_object(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& object = ui::create_ui_object(name, &parent);
    ui::rect_of(object).place_at(position, size);
    return object;
}

SceneObject& picture(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size, ui::Color color) {
    SceneObject& object = ui_object(name, parent, position, size);
    object.add_component<ui::Image>().set_color(color);
    return object;
}

// A picture that keeps its distances to its parent's edges: anchors from min to max.
SceneObject& stretched(const std::string& name, SceneObject& parent, Vec2 anchor_min, Vec2 anchor_max,
                       Vec2 offset_min, Vec2 offset_max, ui::Color color) {
    SceneObject& object = ui::create_ui_object(name, &parent);
    auto& rect = ui::rect_of(object);
    rect.set_anchors(anchor_min, anchor_max);
    rect.set_pivot({0, 0});
    rect.set_offset_min(offset_min);
    rect.set_offset_max(offset_max);
    object.add_component<ui::Image>().set_color(color);
    return object;
}

ui::Text& label(SceneObject& parent, const std::string& text, Vec2 position, Vec2 size) {
    SceneObject& object = ui_object("Label", parent, position, size);
    auto& words = object.add_component<ui::Text>();
    words.set_text(text);
    // One line that fits its box: long words get a smaller font.
    const float fitting = size.x / (0.72f * static_cast<float>(std::max<std::size_t>(text.size(), 1)));
    words.set_font_size(static_cast<int>(std::min({g::label_font, fitting, size.y / 1.3f})));
    words.set_horizontal_overflow(ui::HorizontalOverflow::Overflow);
    words.set_font_style(ui::FontStyle::Bold);
    words.set_color(kWhite);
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

class ShapeBuilder {
public:
    ShapeBuilder(const BlockTemplate& descriptor, SceneObject& block, Block_ID& id)
        : d_(descriptor), block_(block), id_(id), colours_(category_colours(block_category(descriptor.kind))) {}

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

private:
    const SlotDescriptor* descriptor_of(SlotType type) const {
        for (const auto& slot : d_.slots)
            if (slot.type == type) return &slot;
        return nullptr;
    }

    // A slot object at a place of holder; the highlight picture (child 0) is clear until a
    // dragged block that fits hovers over it.
    SceneObject* slot(SlotType type, SceneObject& holder, Vec2 position, Vec2 size) {
        const SlotDescriptor* descriptor = descriptor_of(type);
        if (!descriptor) return nullptr;
        SceneObject& object = ui_object(slot_name(type), holder, position, size);
        object.set_tag(slot_tag(*descriptor));
        // A pale tint of the block's colour, clear until lit.
        const ui::Color f = colours_.fill;
        const ui::Color highlight{f.r + (1 - f.r) * 0.6f, f.g + (1 - f.g) * 0.6f, f.b + (1 - f.b) * 0.6f, 0};
        picture("Picture", object, {0, 0}, size, highlight).get_component<ui::Image>()->set_raycast_target(false);
        auto& drop = object.add_component<Drop_Slot>();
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

    // The white field an input shows while it is empty, then its slot on top of it.
    void input(SlotType type, SceneObject& holder, Vec2 position) {
        if (!descriptor_of(type)) return;
        SceneObject& field = picture("Field_" + std::to_string(static_cast<int>(type)), holder, position,
                                     {g::input_width, g::input_height}, kWhite);
        SceneObject* made = slot(type, holder, position, {g::input_width, g::input_height});
        made->get_component<Drop_Slot>()->white_slot_image = field.get_component<ui::Image>();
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
        SceneObject* body = slot(SlotType::TYPE_11, top, {0, 0}, {width - g::arm_width, connector_overlap});
        if (!body) return;
        auto& rect = ui::rect_of(*body);
        rect.set_anchors({0, 1}, {0, 1});
        rect.set_pivot({0, 0});
        rect.set_anchored_position({g::arm_width, -connector_overlap});
    }

    void size_block(Vec2 size) { ui::rect_of(block_).place_at({0, 0}, size); }

    void fill_root(ui::Color color) { block_.get_component<ui::Image>()->set_color(color); }

    void statement() {
        const float w = g::statement_width, h = g::statement_height;
        size_block({w, h});
        fill_root(colours_.fill);
        // The next-block slot comes first, so the registry lists slots in the order of the objects.
        slot(SlotType::TYPE_10, block_, {0, h - connector_overlap}, {w, connector_overlap});
        label(block_, block_label(d_), {40, 0}, {g::label_width, h - connector_overlap});
        float x = g::label_width + 60;
        for (const auto& descriptor : d_.slots)
            if (is_input(descriptor.type)) {
                input(descriptor.type, block_, {x, 20});
                x += g::input_width + 10;
            }
    }

    void value() {
        const bool number = d_.kind == Flowcontrols::Number || d_.kind == Flowcontrols::Float;
        float w = number ? g::number_width : g::value_width;
        for (const auto& descriptor : d_.slots)
            if (is_input(descriptor.type)) w += g::input_width + 20;
        size_block({w, g::value_height});
        fill_root(colours_.fill);
        label(block_, number ? std::string() : block_label(d_), {30, 0}, {g::value_width - 40, g::value_height});
        if (number) value_field();
        float x = g::value_width;
        for (const auto& descriptor : d_.slots)
            if (is_input(descriptor.type)) {
                input(descriptor.type, block_, {x, 10});
                x += g::input_width + 20;
            }
    }

    // Child 1 -> child 0: the field a child types the number into.
    void value_field() {
        SceneObject& row = ui_object("Field", block_, {20, 10}, {g::number_width - 40, g::value_height - 20});
        SceneObject& field = picture("Value", row, {0, 0}, {g::number_width - 40, g::value_height - 20}, kWhite);
        auto& input_field = field.add_component<ui::InputField>();
        field.add_component<Find_Keyboard>();
        field.add_component<Override_Drag>().Drag_Handler_Parent = block_.get_component<Arduino_DragHandeler>();
        SceneObject& shown = ui_object("Text", field, {10, 0}, {g::number_width - 60, g::value_height - 20});
        auto& text = shown.add_component<ui::Text>();
        text.set_font_size(static_cast<int>(g::label_font));
        text.set_color(ui::Color::rgba8(30, 40, 50));
        text.set_alignment(ui::TextAnchor::MiddleCenter);
        text.set_raycast_target(false);
        input_field.set_text_component(&text);
        const bool whole = d_.kind == Flowcontrols::Number;
        input_field.set_content_type(whole ? ui::ContentType::IntegerNumber : ui::ContentType::DecimalNumber);
        input_field.set_text_without_notify(whole ? "0" : "0.0");
    }

    void compare() {
        fill_root(ui::Color::clear());
        size_block({631, 120});
        const auto side = [&](const char* name, float x, float slot_x, SlotType type) {
            SceneObject& part = picture(name, block_, {0, 0}, {220, 120}, colours_.fill);
            auto& rect = ui::rect_of(part);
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
            SceneObject& slot_picture = picture("Slot_Picture", part, {0, 0}, {192, 80}, kWhite);
            centred_left(slot_picture, slot_x, {192, 80});
            ui_object("Value", part, {slot_x, 20}, {192, 80});
            if (SceneObject* operand = slot(type, part, {0, 0}, {192, 80})) {
                centred_left(*operand, slot_x, {192, 80});
                ui::rect_of(*operand).set_pivot({0, 0});
                ui::rect_of(*operand).set_anchored_position({slot_x, -40});
            }
        };
        side("Left", 0, 21, SlotType::TYPE_20);
        SceneObject& middle = picture("Operator", block_, {0, 0}, {191, 120}, colours_.fill);
        auto& rect = ui::rect_of(middle);
        rect.set_anchors({0, 0}, {0, 0});
        rect.set_pivot({0, 0.5f});
        rect.set_anchored_position({219, 61});
        label(middle, block_label(d_), {40, 0}, {130, 120}).set_alignment(ui::TextAnchor::MiddleCenter);
        side("Right", 410, 5, SlotType::TYPE_21);
    }

    // Arm and foot of a body part: the mouth between them shows the body.
    void body_picture(const char* name, SceneObject& parent, Vec2 position, Vec2 size) {
        SceneObject& holder = ui_object(name, parent, position, size);
        stretched("Arm", holder, {0, 0}, {0, 1}, {0, 0}, {g::arm_width, 0}, colours_.fill);
        stretched("Foot", holder, {0, 1}, {1, 1}, {0, -g::foot_height}, {0, 0}, colours_.fill);
    }

    SceneObject& top_bar_picture(float width) {
        SceneObject& top = picture("Top_Picture", block_, {0, 0}, {width, g::top_bar_height}, colours_.fill);
        label(top, block_label(d_), {80, 0}, {g::condition_slot_x - 90, g::top_bar_height - connector_overlap});
        return top;
    }

    // The condition or count of a top bar: a white field under the top-bar picture and the slot.
    SceneObject* condition_slot(SceneObject& top_picture, SceneObject& holder) {
        const SlotDescriptor* descriptor = descriptor_of(SlotType::TYPE_20);
        if (!descriptor) return nullptr;
        const Vec2 at{g::condition_slot_x, g::condition_slot_y};
        SceneObject& field = picture("Field_20", top_picture, at, {192, g::value_height}, kWhite);
        SceneObject* made = slot(SlotType::TYPE_20, holder, at, {192, g::value_height});
        made->get_component<Drop_Slot>()->white_slot_image = field.get_component<ui::Image>();
        return made;
    }

    void container() {
        const float w = top_bar_width(d_.kind);
        fill_root(ui::Color::clear());
        size_block({w, g::top_bar_height + g::empty_body_height - 48});
        body_picture("Body_Picture", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        SceneObject& top_picture = top_bar_picture(w);
        SceneObject& top = ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        body_slot(top, w);
        condition_slot(top_picture, top);
        SceneObject& bottom = ui_object("Bottom", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        bottom_next_slot(bottom, w);
    }

    void if_else() {
        const float w = top_bar_width(d_.kind);
        const float down_y = g::body_part_y + g::empty_body_height - 53;
        fill_root(ui::Color::clear());
        size_block({w, g::top_bar_height + 2 * g::empty_body_height - 48 - 55});
        body_picture("Then_Picture", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        body_picture("Else_Picture", block_, {0, down_y}, {w, g::empty_body_height});
        SceneObject& top_picture = top_bar_picture(w);
        SceneObject& top = ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        body_slot(top, w);
        condition_slot(top_picture, top);
        SceneObject& middle = ui_object("Middle", block_, {0, g::body_part_y}, {w, g::empty_body_height});
        if (SceneObject* else_slot = slot(SlotType::TYPE_12, middle, {0, 0}, {w - g::arm_width, connector_overlap})) {
            auto& rect = ui::rect_of(*else_slot);
            rect.set_anchors({0, 1}, {0, 1});
            rect.set_pivot({0, 0});
            rect.set_anchored_position({g::arm_width, 0});
        }
        SceneObject& bottom = ui_object("Bottom", block_, {0, down_y}, {w, g::empty_body_height});
        bottom_next_slot(bottom, w);
        label(*block_.find_child("Else_Picture"), PhraseStore::instance().text("else", "else"), {80, 0}, {300, 93});
    }

    void wait_until() {
        const float w = top_bar_width(d_.kind);
        fill_root(ui::Color::clear());
        size_block({w, g::top_bar_height});
        bottom_next_slot(block_, w);
        SceneObject& top_picture = top_bar_picture(w);
        SceneObject& top = ui_object("Top", block_, {0, 0}, {w, g::top_bar_height});
        ui_object("Value", top, {0, 0}, {0, 0});
        condition_slot(top_picture, top);
    }

    const BlockTemplate& d_;
    SceneObject& block_;
    Block_ID& id_;
    CategoryColours colours_;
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

    ShapeBuilder(descriptor, block, id).build();
    Arduino_DragHandeler::fit_head_box(block);
    build_property_panel(block, id, record, descriptor);

    if (shows_with_line(descriptor)) {
        SceneObject& line = ui_object("With-connector", block, {0, 0}, {53, 0});
        line.add_component<ui::Image>();
        line.set_active(false);
    }
    return block;
}
