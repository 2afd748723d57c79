#pragma once
// A short text floating in the 3D scene (a label over a part), drawn centred on its object in the
// object's x-y plane, readable from the object's -z side, over everything so it is never cut by
// the shapes it labels. Hidden by deactivating its object.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine::world {

class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::black();
    // The height of a line of text, in scene units.
    float line_height = 0.6f;
    // A plate behind the text that keeps it readable over any colour; clear for none.
    Color background = Color::clear();
};

}  // namespace engine::world
