#include "editor/BlockProperties.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"

void BlockProperties::remap_references(const engine::CloneMap& map) {
    Port_Dropdown = map.map(Port_Dropdown);
    Previous_Dropdown = map.map(Previous_Dropdown);
}
