#pragma once
// The seven category tabs beside the palette: a tab scrolls the palette to its category, and
// otherwise the highlighted tab follows the child's own scrolling. Scroll positions are how far
// the palette content has moved up (the toolkit's y grows downwards).
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

class TabCategories : public engine::Component {
public:
    float OUTPUT_HEIGHT = 0;
    float SENSORS_HEIGHT = 592;
    float CONTROL_HEIGHT = 827;
    float OPERATORS_HEIGHT = 1282;
    float VARIABLES_HEIGHT = 1465;
    float FUNCTIONS_HEIGHT = 1465;
    float ADVANCED_HEIGHT = 1665;
    engine::Ref<engine::SceneObject> Content;
    engine::Vec3 endPosition;
    bool allow_update = false;
    std::vector<engine::Ref<engine::SceneObject>> tabs;
    std::vector<engine::Ref<engine::SceneObject>> content;
    int currentIndex = 0;

    void Change_Category(int idx);

    void on_startup() override;
    void on_frame() override;

private:
    engine::Routine measure_sections();
    // Start of each category in tab order: Output, Sensors, Control, Operators, Functions,
    // Variables, Advanced.
    std::array<float, 7> starts() const;
    void highlight(int index);
};
