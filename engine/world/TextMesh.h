#pragma once
// A short text floating in the 3D scene (a label over a part). Hidden by deactivating its object.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::black();
};

}  // namespace engine::world
