#pragma once
// What the program files need of the port panel when they fill it without a drag (a loaded
// program, a robot of the command line, a device's report): blocks made as the panel makes its
// own, the one block of a sensor that exists once, and what the slots hold handed on as the port
// configuration, as after a drag. The port panel provides it while its scene runs; Current is
// null otherwise.
#include <string>

#include "foundation/services/SimulatorBlock_ID.h"

class SimulatorBlock_DragHandler;
namespace engine {
class SceneObject;
}

class PortPanelBlocks {
public:
    static PortPanelBlocks* Current;

    virtual ~PortPanelBlocks() = default;
    // A new block of the panel's template of that name ("Motor-Block@Simulator"), belonging to
    // its palette home and not yet in a slot; nullptr when the panel has no such template.
    virtual SimulatorBlock_DragHandler* new_block(const std::string& template_name) = 0;
    // The block of that component waiting in its palette home; nullptr when none waits there.
    virtual SimulatorBlock_DragHandler* waiting_block(SimulatorBlock_ID id) = 0;
    // Where the blocks of the sensors that exist once wait, hidden, while the device plays its
    // program, instead of in their palette homes.
    virtual engine::SceneObject& backup_holder() = 0;
    // The slots were filled or emptied: the configuration text and frame, the counts and the
    // palette homes follow them.
    virtual void slots_changed() = 0;
};
