#pragma once
// A component block on the port panel. The port panel's own subsystem gives it its dragging; the
// shared state reads only which component it is.
#include "app/shared/SimulatorBlock_ID.h"
#include "engine/core/Component.h"

class SimulatorBlock_DragHandler : public engine::Copyable<SimulatorBlock_DragHandler> {
public:
    SimulatorBlock_ID blockID = SimulatorBlock_ID::Empty;
};
