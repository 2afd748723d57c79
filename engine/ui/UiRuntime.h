#pragma once
// The toolkit's state in one running engine: the event system, the layout pass and what it
// caches (draw list, raycast targets, screen corners), and the trigger boxes. It hooks itself
// into the engine's frame on first use and lives as long as that engine.
#include <cstdint>
#include <memory>
#include <vector>

#include "DrawItem.h"
#include "EventSystem.h"
#include "Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Graphic;
class RectTransform;
class TriggerBox;

class UiRuntime {
public:
    // The runtime of the running engine, made on first use.
    static UiRuntime& current();
    // nullptr when there is no engine or the toolkit was not used in it yet.
    static UiRuntime* current_or_null();
    // Marks layout and caches stale, when the toolkit is in use.
    static void mark_dirty();

    explicit UiRuntime(Engine& engine);

    EventSystem& event_system() { return events_; }

    // Runs the layout pass and rebuilds the caches.
    void refresh();
    // Refreshes when something changed since the last pass.
    void ensure_fresh();
    bool dirty() const { return dirty_; }
    std::uint64_t stamp() const { return stamp_; }

    const std::vector<DrawItem>& draw_list();

    struct RaycastEntry {
        Rect rect;
        std::array<Vec2, 4> corners;
        bool rotated;
        Rect clip;
        bool clipped;
        const Graphic* graphic;
        SceneObject* object;
        int order;
    };
    // Raycast targets whose canvas groups let rays through, back to front.
    const std::vector<RaycastEntry>& raycast_targets();

    void add_trigger(TriggerBox& box);
    void remove_trigger(TriggerBox& box);
    // Overlap reports for the fixed step that just ran.
    void report_overlaps();

private:
    void build_lists();

    Engine& engine_;
    EventSystem events_;
    bool dirty_ = true;
    std::uint64_t stamp_ = 1;
    std::uint64_t refreshed_frame_ = static_cast<std::uint64_t>(-1);
    std::vector<DrawItem> draw_list_;
    std::vector<RaycastEntry> raycast_targets_;

    std::vector<Ref<TriggerBox>> triggers_;
    struct Overlap {
        Ref<TriggerBox> a, b;
    };
    std::vector<Overlap> overlaps_;
};

}  // namespace engine::ui
