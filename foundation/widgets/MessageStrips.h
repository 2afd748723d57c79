#pragma once
// Lays out the message strips of a screen, each a box tied to the bottom middle of a canvas that is
// scaled like the others, so that every message is read whole:
// - a strip that fits a message is as tall as the message's lines need, from its built height up
//   to its tallest; a message that needs more is drawn a font size smaller at a time, down to the
//   smallest. The message's box spans the strip's height;
// - the strips on show stack upwards in the order they were added, each at its own distance from
//   the bottom edge or just above the strip under it, so no strip covers another. A strip is on
//   show while it is active, its sliding panel is open and its canvas group is not clear;
// - a strip with a sliding panel slides in from below the bottom edge to its place in the stack.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace engine

// How a strip fits its message; without a text the strip keeps its size.
struct MessageFit {
    engine::ui::Text* text = nullptr;
    float tallest = 0;
    int smallest_font = 0;
};

class MessageStrips : public engine::Component {
public:
    // bottom: the strip's distance from the bottom edge with no strip under it.
    void add(engine::SceneObject& strip, float bottom, MessageFit fit = {});
    void on_frame() override;

private:
    struct Strip {
        engine::Ref<engine::SceneObject> object;
        float bottom = 0;
        float least_height = 0;
        engine::Ref<engine::ui::Text> text;
        float tallest = 0;
        int font = 0;
        int smallest_font = 0;
        std::string fitted;  // the message its height was worked out for
        bool placed = false;
        engine::Vec2 place;  // of its top-left corner from the bottom middle, while on show
    };

    static void fit(Strip& strip);
    static bool on_show(const engine::SceneObject& strip);
    // Rests the strip with its bottom edge that far above the window's.
    static void place(Strip& strip, float bottom);

    std::vector<Strip> strips_;
};
