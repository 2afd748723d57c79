/*
 * Fills the generator scene with four occupied port slots and offers short builders for the blocks
 * placed in it. The constructor hangs one child per port under the slots object and sets
 * Panel_Animation::Instance last, when the panel already knows its slots. The builders return
 * descriptions whose setters run later on a block's record, so they capture the port text by
 * value.
 */
#include "SketchFixture.h"

#include "foundation/state/Panel_Animation.h"
#include "foundation/state/SimulatorBlock_DragHandler.h"
#include "engine/core/SceneObject.h"
#include "link/Manager.h"

SketchFixture::SketchFixture() {
    manager->_isDorv = true;
    auto& panel_object = engine::SceneObject::create("Panel_Animation");
    auto& panels = panel_object.add_component<Panel_Animation>();
    auto& slots = engine::SceneObject::create("Slots", &panel_object);
    const std::pair<const char*, SimulatorBlock_ID> ports[] = {
        {"A", SimulatorBlock_ID::Motor}, {"B", SimulatorBlock_ID::Motor},
        {"1", SimulatorBlock_ID::Led}, {"2", SimulatorBlock_ID::SimpleTouchSensor}};
    // Label "A" gives a slot "portA" whose child "component" carries the kind of device.
    for (auto [label, kind] : ports) {
        auto& slot = engine::SceneObject::create(std::string("port") + label, &slots);
        engine::SceneObject::create("component", &slot).add_component<SimulatorBlock_DragHandler>().blockID = kind;
    }
    panels.slots = &slots;
    Panel_Animation::Instance = &panels;
}

namespace sketch_blocks {

BlockDescription led(const std::string& port) {
    return testing_support::block("Led-Block").with([port](Arduino_Element& e) {
        e.Ledport(port);
        e.Generalport(port);
    });
}

BlockDescription motor(const std::string& port) {
    return testing_support::block("Motor-Block").with([port](Arduino_Element& e) {
        e.Motorport(port);
        e.Generalport(port);
    });
}

BlockDescription named(const std::string& template_name, std::function<void(Arduino_Element&)> set) {
    return testing_support::block(template_name).with(std::move(set));
}

}  // namespace sketch_blocks
