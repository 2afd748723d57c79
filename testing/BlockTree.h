#pragma once
// Builds block programs in code, briefly, for tests: a canvas "Drop_Panel/Viewport/Drop_Content"
// with its Start block and the editor state, and blocks made from the real templates, attached
// through their slots exactly as a drop would leave them. Needs a running engine (EngineHarness).
//
//   BlockTree tree;
//   tree.program({
//       block("Led-Block").with([](Arduino_Element& e) { e.Ledport("A"); }),
//       block("REPEAT-Block").in(SlotType::TYPE_20, block("Number-Block"))
//                            .body({block("Motor-Block"), block("Wait-Block")}),
//       block("IFELSE-Block").in(SlotType::TYPE_20, block("IRLine-Block"))
//                            .body({block("Buzzer-Block")}).else_body({block("Led-Block")}),
//   });
//   tree.relink();
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/SlotType.h"
#include "editor/ProgramTree.h"

namespace engine {
class SceneObject;
}
class Arduino_Element;
class Functions;

namespace testing_support {

// One block of a compact program description, with what hangs in its slots.
struct BlockDescription {
    std::string template_name;
    std::vector<std::function<void(Arduino_Element&)>> settings;
    std::vector<BlockDescription> inputs;       // value and condition blocks, each with its host_slot
    SlotType host_slot = SlotType::TYPE_10;  // for an input: the host's slot it sits in
    std::vector<BlockDescription> body_chain;                   // TYPE_11
    std::vector<BlockDescription> else_chain;                   // TYPE_12

    // Sets record values after the block is made (its creation defaults already applied).
    BlockDescription& with(std::function<void(Arduino_Element&)> set);
    BlockDescription& in(SlotType slot, BlockDescription value);
    BlockDescription& body(std::vector<BlockDescription> chain);
    BlockDescription& else_body(std::vector<BlockDescription> chain);
};

BlockDescription block(std::string template_name);

class BlockTree {
public:
    BlockTree();
    ~BlockTree();
    BlockTree(const BlockTree&) = delete;
    BlockTree& operator=(const BlockTree&) = delete;

    engine::SceneObject& canvas() const;  // "Drop_Content"
    engine::SceneObject& start() const;   // "Start-Block", child 0 of the canvas
    // The simulator's port panel (tagged "Simulator_Ports"); port slots go under it, named "port"
    // and the port, before the blocks that should see them are made.
    engine::SceneObject& port_panel() const;
    Functions& functions() const;

    // Chains the blocks under the end of the Start block's chain. Returns every block made, in
    // description order (a block before what hangs in its slots).
    std::vector<engine::SceneObject*> program(const std::vector<BlockDescription>& chain);
    // A root block lying on the canvas (function definition, variable declaration, Setup) with a
    // chain under its next-block slot.
    std::vector<engine::SceneObject*> root(const BlockDescription& root, const std::vector<BlockDescription>& chain = {});

    // A numbered copy of a template ("Led-Block#7"), loose on the canvas.
    engine::SceneObject& make(const std::string& template_name);
    // Puts block into host's first slot of that type, as the slot's child 1. The slot must be empty.
    void attach(engine::SceneObject& block, engine::SceneObject& host, SlotType slot);
    // Chains block after the last block of the chain that starts in host's slot.
    void append(engine::SceneObject& block, engine::SceneObject& host, SlotType slot);

    // ProgramTree::Set_Relationship.
    void relink();

    static Arduino_Element& record(const engine::SceneObject& block);
    engine::SceneObject& named(std::string_view name) const;

private:
    engine::SceneObject& build(const BlockDescription& description, std::vector<engine::SceneObject*>& made);
    void chain(engine::SceneObject& host, SlotType slot, const std::vector<BlockDescription>& descriptions,
               std::vector<engine::SceneObject*>& made);
    engine::SceneObject& template_object(const std::string& name);

    engine::SceneObject* port_panel_ = nullptr;
    engine::SceneObject* panel_ = nullptr;
    engine::SceneObject* canvas_ = nullptr;
    engine::SceneObject* start_ = nullptr;
    engine::SceneObject* templates_ = nullptr;
    engine::SceneObject* functions_object_ = nullptr;
    Functions* functions_ = nullptr;
};

}  // namespace testing_support
