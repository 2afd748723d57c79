#include "editor/BlockTemplateBuilder.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

#include "editor/Arduino_DragHandeler.h"
#include "editor/Arduino_Element.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/PropertyPanelBuilder.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float block_width = 240;
constexpr float block_height = 60;
constexpr float slot_size = 40;

SceneObject& ui_object(const std::string& name, SceneObject& parent, Vec2 position, Vec2 size) {
    SceneObject& object = ui::create_ui_object(name, &parent);
    ui::rect_of(object).place_at(position, size);
    return object;
}

// Statement slots take statement blocks; the others are the number or condition inputs that a
// drop recognises by tag.
std::string slot_tag(const SlotDescriptor& slot) {
    if (slot.accepts & AcceptsBlockF) return "SlotF";
    if (slot.accepts & AcceptsBlockNum) return "SlotNum";
    return "SlotM";
}

std::string slot_name(SlotType type) { return "Slot_" + std::to_string(static_cast<int>(type)); }

SceneObject& part_named(SceneObject& block, const char* name, float y) {
    if (SceneObject* part = block.find_child(name)) return *part;
    return ui_object(name, block, {0, y}, {block_width, block_height});
}

void add_slot(SceneObject& block, Block_ID& id, const SlotDescriptor& descriptor, int index) {
    SceneObject* holder = &block;
    if (descriptor.part == SlotPart::Middle) holder = &part_named(block, "Middle", 2 * block_height);
    if (descriptor.part == SlotPart::Bottom) holder = &part_named(block, "Bottom", 4 * block_height);

    const bool statement = descriptor.accepts & AcceptsBlockF;
    const Vec2 position = statement ? Vec2{slot_size, block_height} : Vec2{block_width - (index + 1) * slot_size, 0};
    SceneObject& slot_object = ui_object(slot_name(descriptor.type), *holder, position, {slot_size, slot_size});
    slot_object.set_tag(slot_tag(descriptor));
    SceneObject& picture = ui_object("Picture", slot_object, {0, 0}, {slot_size, slot_size});
    picture.add_component<ui::Image>().set_color(ui::Color::rgba8(255, 255, 255, 160));

    auto& slot = slot_object.add_component<Drop_Slot>();
    slot.slotType = descriptor.type;
    slot.BlockF = descriptor.accepts & AcceptsBlockF;
    slot.BlockNum = descriptor.accepts & AcceptsBlockNum;
    slot.BlockM = descriptor.accepts & AcceptsBlockM;
    slot.BlockBool = descriptor.accepts & AcceptsBlockBool;
    slot.BlockVar = descriptor.accepts & AcceptsBlockVar;
    slot.Parent = &block;
    id.Slots.emplace_back(&slot);
}

bool shows_with_line(const BlockTemplate& descriptor) {
    if (descriptor.block_type != Block_Type::Plugable || descriptor.tag != "BlockF") return false;
    return descriptor.kind != Flowcontrols::Start && descriptor.kind != Flowcontrols::Setup;
}

}  // namespace

SceneObject& build_block_template(const BlockTemplate& descriptor, SceneObject* parent) {
    SceneObject& block = ui::create_ui_object(std::string(descriptor.name), parent);
    ui::rect_of(block).place_at({0, 0}, {block_width, block_height});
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

    int index = 0;
    for (const auto& slot : descriptor.slots) add_slot(block, id, slot, index++);
    build_property_panel(block, id, record, descriptor);

    if (shows_with_line(descriptor)) {
        SceneObject& line = ui_object("With-connector", block, {0, 0}, {53, 0});
        line.add_component<ui::Image>();
        line.set_active(false);
    }
    return block;
}
