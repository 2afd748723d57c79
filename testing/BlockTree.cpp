#include "BlockTree.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/state/Functions.h"
#include "foundation/state/Inventory.h"
#include "editor/Arduino_Element.h"
#include "editor/BlockTemplate.h"
#include "editor/BlockTemplateBuilder.h"
#include "editor/Block_ID.h"
#include "editor/Drop_Slot.h"
#include "editor/Inventory_Blocks.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Ui.h"
#include "editor/ProgramTree.h"

namespace testing_support {

using engine::SceneObject;

// The setter is kept and runs only when build has made the block; several run in the order they
// were added.
BlockDescription& BlockDescription::with(std::function<void(Arduino_Element&)> set) {
    settings.push_back(std::move(set));
    return *this;
}

BlockDescription& BlockDescription::in(SlotType slot, BlockDescription value) {
    value.host_slot = slot;
    inputs.push_back(std::move(value));
    return *this;
}

// A second call replaces the chain, whereas with and in add to what is there.
BlockDescription& BlockDescription::body(std::vector<BlockDescription> chain) {
    body_chain = std::move(chain);
    return *this;
}

BlockDescription& BlockDescription::else_body(std::vector<BlockDescription> chain) {
    else_chain = std::move(chain);
    return *this;
}

BlockDescription block(std::string template_name) {
    BlockDescription description;
    description.template_name = std::move(template_name);
    return description;
}

namespace {

// ADD_FAILURE alone would let the test run on, so the throw ends it before a missing object is
// used.
[[noreturn]] void fail(const std::string& why) {
    ADD_FAILURE() << why;
    throw std::logic_error(why);
}

SceneObject& slot_of(const SceneObject& host, SlotType type) {
    const auto* id = host.get_component<Block_ID>();
    SceneObject* slot = id ? ProgramTree::Return_Slot(*id, type) : nullptr;
    if (!slot) fail(host.name() + " has no slot of type " + std::to_string(static_cast<int>(type)));
    return *slot;
}

// A slot's first child is its own, so an attached block is child 1 and a slot with a single child
// counts as empty.
SceneObject* attached(const SceneObject& slot) { return slot.child_count() > 1 ? &slot.child(1) : nullptr; }

}  // namespace

BlockTree::BlockTree() {
    // The editor scene has the simulator's port panel; every block finds it when it is made.
    port_panel_ = &SceneObject::create("Port_Panel");
    port_panel_->set_tag("Simulator_Ports");
    panel_ = &engine::ui::create_ui_object("Drop_Panel");
    SceneObject& viewport = engine::ui::create_ui_object("Viewport", panel_);
    canvas_ = &engine::ui::create_ui_object("Drop_Content", &viewport);
    // The layer a block dragged out of the palette is held in, a root as in the editor scene.
    engine::ui::create_ui_object("Selected_Item_Parent");
    templates_ = &engine::ui::create_ui_object("Block_Templates");
    templates_->set_active(false);

    functions_object_ = &SceneObject::create("Editor_State");
    functions_ = &functions_object_->add_component<Functions>();
    Functions::Instance = functions_;
    functions_->Drop_Content_Panel = canvas_;

    // Making a block needs the canvas, the template holder and the current Functions, so Start
    // comes after all three.
    start_ = &make("Start-Block");
    start_->set_name("Start-Block");
    start_->set_as_first_sibling();
    // An Inventory that already exists is kept and only its start block is changed.
    if (!Inventory::Instance) functions_object_->add_component<Inventory>();
    Inventory::Instance->Start_Block = start_->get_component<Block_ID>();
}

// If a later tree has taken over Functions::Instance, that pointer is left alone.
BlockTree::~BlockTree() {
    if (Functions::Instance == functions_) Functions::Instance = nullptr;
}

SceneObject& BlockTree::canvas() const { return *canvas_; }
SceneObject& BlockTree::port_panel() const { return *port_panel_; }
SceneObject& BlockTree::start() const { return *start_; }
Functions& BlockTree::functions() const { return *functions_; }

// Each template is built on first use and found by name under the hidden holder afterwards.
SceneObject& BlockTree::template_object(const std::string& name) {
    if (SceneObject* made = templates_->find_child(name)) return *made;
    const BlockTemplate* descriptor = find_block_template(name);
    if (!descriptor) fail("no block template named " + name);
    return build_block_template(*descriptor, templates_);
}

// The copy starts directly on the canvas and stays there until attach moves it. Copies of one
// template share its name.
SceneObject& BlockTree::make(const std::string& template_name) {
    SceneObject& copy = SceneObject::instantiate(template_object(template_name), canvas_);
    copy.set_name(template_name);
    Inventory_Blocks::number_block(copy);
    return copy;
}

void BlockTree::attach(SceneObject& block, SceneObject& host, SlotType slot) {
    SceneObject& slot_object = slot_of(host, slot);
    if (attached(slot_object)) fail(host.name() + "'s slot already holds " + attached(slot_object)->name());
    block.set_parent(&slot_object, false);
    // The slot is checked after the block has become its child, so the check meets the new
    // content.
    slot_object.get_component<Drop_Slot>()->Check_SlotF_for_children();
}

// Only the first step uses the given slot; from there the walk follows TYPE_10. With A and B
// already in a TYPE_11 body, it goes from host to A to B and attaches the block to B's TYPE_10.
void BlockTree::append(SceneObject& block, SceneObject& host, SlotType slot) {
    SceneObject* at = &host;
    SlotType type = slot;
    while (SceneObject* next = attached(slot_of(*at, type))) {
        at = next;
        type = SlotType::TYPE_10;
    }
    attach(block, *at, type);
}

// Blocks enter made parent first, then inputs, body and else body, each with its own nested
// blocks. The settings run before anything is attached to the block.
SceneObject& BlockTree::build(const BlockDescription& description, std::vector<SceneObject*>& made) {
    SceneObject& block = make(description.template_name);
    made.push_back(&block);
    Arduino_Element& element = record(block);
    for (const auto& set : description.settings) set(element);
    for (const auto& input : description.inputs) attach(build(input, made), block, input.host_slot);
    chain(block, SlotType::TYPE_11, description.body_chain, made);
    chain(block, SlotType::TYPE_12, description.else_chain, made);
    return block;
}

// The first block goes into the given slot and each later one into the TYPE_10 of the block before
// it. An empty list leaves the host as it was.
void BlockTree::chain(SceneObject& host, SlotType slot, const std::vector<BlockDescription>& descriptions,
                      std::vector<SceneObject*>& made) {
    SceneObject* at = &host;
    for (const auto& description : descriptions) {
        SceneObject& next = build(description, made);
        attach(next, *at, slot);
        at = &next;
        slot = SlotType::TYPE_10;
    }
}

// The result includes nested blocks, so an index into it is not a position in the chain: a block
// with one input followed by a second block gives three entries, with the second block at index 2.
std::vector<SceneObject*> BlockTree::program(const std::vector<BlockDescription>& chain_descriptions) {
    // Find the end of the program once; each block then follows the one before it.
    SceneObject* end = start_;
    while (SceneObject* next = attached(slot_of(*end, SlotType::TYPE_10))) end = next;
    std::vector<SceneObject*> made;
    chain(*end, SlotType::TYPE_10, chain_descriptions, made);
    return made;
}

// The root block is not attached to anything, so it stays directly on the canvas, apart from the
// Start chain.
std::vector<SceneObject*> BlockTree::root(const BlockDescription& root_description, const std::vector<BlockDescription>& chain_descriptions) {
    std::vector<SceneObject*> made;
    chain(build(root_description, made), SlotType::TYPE_10, chain_descriptions, made);
    return made;
}

// Neither program nor root calls this; a test that needs the relationships set calls it once its
// blocks are in place.
void BlockTree::relink() { ProgramTree::Set_Relationship(*functions_); }

Arduino_Element& BlockTree::record(const SceneObject& block) {
    auto* element = block.get_component<Arduino_Element>();
    if (!element) fail(block.name() + " is no block");
    return *element;
}

// Searches at any depth below the canvas, so blocks nested in slots are found, while the
// templates, held elsewhere, are not.
SceneObject& BlockTree::named(std::string_view name) const {
    SceneObject* found = canvas_->find_descendant(name);
    if (!found) fail("no block named " + std::string(name));
    return *found;
}

}  // namespace testing_support
