#pragma once
// The toolkit's state in one running engine: the event system, the layout pass and what it
// keeps (draw list, raycast targets, screen corners), and the trigger boxes. It hooks itself
// into the engine's frame on first use and lives as long as that engine.
//
// The pass does only what the changes since the last one need: nothing in a frame where nothing
// changed; the placements below a moved transform when only transforms moved; the layout
// groups and fitters when sizes they read changed; the raycast targets picked again from the
// draw list when graphics only switched their raycast flag; the items of a subtree taken out of
// the draw list and put in again at its new place when objects moved to another parent or were
// switched on or off, or graphics, groups or masks below one came or went; the lists built again
// from the whole hierarchy when objects or components were made or destroyed, a layout
// controller came or went, or the order of the canvases drawn as layers of their own changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "DrawItem.h"
#include "EventSystem.h"
#include "OverlapGrid.h"
#include "Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
class Engine;
class SceneObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;
class TriggerBox;

class UiRuntime {
public:
    // The runtime of the running engine, made on first use.
    static UiRuntime& current();
    // nullptr when there is no engine or the toolkit was not used in it yet.
    static UiRuntime* current_or_null();

    // What changed, as the toolkit's parts tell it (nothing happens while the toolkit is unused).
    // The graphic looks different; its place and size stay.
    static void appearance_changed(const Graphic& graphic);
    // Every graphic may look different (texts are measured otherwise): the drawing layer finds how.
    static void appearance_changed();
    // Sizes that layout groups and content size fitters read changed.
    static void layout_changed();
    // Which graphics, canvases, groups or masks there are, or their order, changed.
    static void structure_changed();
    // The same, below object only (itself included).
    static void structure_changed(SceneObject& object);
    // The canvas has another sorting order: the layers are put in order again if it draws one.
    static void sorting_order_changed(const Canvas& canvas);
    // The graphic switched whether it is a raycast target; nothing drawn changed.
    static void raycast_target_changed(const Graphic& graphic);
    // The transform of object, and so everything below it, moved (told by its transform).
    static void placement_changed(SceneObject& object);
    // The control's tint is worked out with the others due before the next pass (at once while
    // the toolkit is unused).
    static void tint_before_drawing(Selectable& control);

    explicit UiRuntime(Engine& engine);
    ~UiRuntime();

    EventSystem& event_system() { return events_; }

    // Brings layout and the lists up to date with the changes since the last pass.
    void refresh();
    // Moves on whenever a pass changed what is drawn: the drawing layer draws again then.
    std::uint64_t visible_version() const { return visible_version_; }
    // Passes that had work to do, and those among them that walked the whole hierarchy.
    std::uint64_t layout_passes() const { return layout_passes_; }
    std::uint64_t full_passes() const { return full_passes_; }
    // Objects whose placement the passes worked out, in all.
    std::uint64_t objects_placed() const { return objects_placed_; }

    // Up to date (refreshed first).
    const std::vector<DrawItem>& draw_list();
    // Which pass set the places of the items in the draw list: they keep them until the next one
    // that does (a full pass, or one that took a subtree's items out and put them in again).
    std::uint64_t lists_stamp() const { return places_stamp_; }
    // The places in the draw list of the items that looked different or moved, in the order they
    // changed (a place may come more than once), numbered from the full pass that made the list,
    // so that a drawing layer finds what to draw again without setting every item against what
    // it drew. changes_made() is how many there were; changes_since(n) gives those from number n
    // on, or nothing when they are no longer kept (only the latest are).
    std::uint64_t changes_made() const { return changes_base_ + changed_items_.size(); }
    std::optional<std::span<const std::size_t>> changes_since(std::uint64_t n) const;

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
    // Raycast targets whose canvas groups let rays through, back to front (refreshed first).
    const std::vector<RaycastEntry>& raycast_targets();

    void add_trigger(TriggerBox& box);
    void remove_trigger(TriggerBox& box);
    // The box's rectangle on screen may have changed: it is tested again at the next step.
    static void trigger_changed(TriggerBox& box);
    // Overlap reports for the fixed step that just ran.
    void report_overlaps();

private:
    struct WalkState;
    class Walk;
    void collect_controllers();
    void run_controllers();
    // Both return whether what is drawn changed.
    bool rebuild_lists();
    bool update_moved();
    // Takes the changes of the hierarchy since the last pass in: below which objects, or all.
    void take_hierarchy_changes();
    void note_changed_subtree(SceneObject& object);
    // Mends the draw list where subtrees changed and tells whether anything in it did; nothing
    // (and nothing changed) when only a full pass can.
    std::optional<bool> splice_changed_subtrees();
    std::size_t insertion_point(SceneObject& top, std::size_t rank) const;
    std::optional<std::size_t> first_item_in(const SceneObject& object) const;
    std::size_t end_of_layer(std::size_t rank) const;
    void renumber_items_from(std::size_t first);
    // The layer of the last full pass that the canvas draws, if any.
    std::optional<std::size_t> layer_of(const Canvas& canvas) const;
    // Picks the raycast targets from the draw list and tells each graphic its entry.
    void pick_raycast_targets();
    // What the walk handed the children of the transform's object in this pass, kept while it
    // has not moved since (nullptr otherwise).
    void keep_handed_down(RectTransform& rt, const WalkState& state);
    const WalkState* handed_down_by(SceneObject& parent) const;
    void tint_due_controls();
    void item_changed(std::size_t index);

    Engine& engine_;
    EventSystem events_;
    bool structure_dirty_ = true;
    bool layout_dirty_ = true;
    bool appearance_dirty_ = true;
    bool raycast_targets_dirty_ = true;
    std::uint64_t seen_hierarchy_ = 0;
    std::vector<Ref<SceneObject>> moved_;
    // The objects below which what is drawn changed since the last pass (see structure_changed).
    std::vector<Ref<SceneObject>> changed_subtrees_;
    std::vector<Ref<Selectable>> tints_due_;
    std::uint64_t visible_version_ = 1;
    std::uint64_t layout_passes_ = 0;
    std::uint64_t full_passes_ = 0;
    std::uint64_t objects_placed_ = 0;
    // Stamps the graphics that are in the draw list, from the last full pass on; a graphic's
    // item_index_ is its place while its stamp is this one.
    std::uint64_t lists_stamp_ = 0;
    std::uint64_t places_stamp_ = 0;
    std::vector<DrawItem> draw_list_;
    std::vector<std::size_t> changed_items_;
    std::uint64_t changes_base_ = 0;
    // What the walk handed the children of each object that has some, by the entry its transform
    // holds; made again by every full pass and overwritten by the updates between them.
    std::vector<WalkState> handed_down_;
    // For each draw item, what picks it as a raycast target and its place among them. The full
    // pass sets them; a graphic's switch of its flag updates its own.
    struct ItemRays {
        bool lets_rays_through;  // by its canvas groups
        bool target;             // the graphic's flag
        std::ptrdiff_t ray;      // its entry in raycast_targets_, -1 for none
        std::size_t rank = 0;    // the place of its layer among the layers, in drawing order
    };
    std::vector<ItemRays> item_rays_;
    // What a full pass gathers for each canvas drawn as a layer of its own, before the layers are
    // put in their sorting order.
    struct DrawLayer {
        Ref<Canvas> canvas;
        int sorting_order = 0;
        std::size_t rank = 0;
        std::vector<DrawItem> items;
        std::vector<ItemRays> rays;
        std::vector<Graphic*> graphics;
    };
    std::vector<DrawLayer> layers_;
    std::size_t layer_count_ = 0;
    std::vector<RaycastEntry> raycast_targets_;
    std::vector<Ref<Canvas>> root_canvases_;
    std::vector<Ref<Component>> controllers_;  // fitters and layout groups, parents before children

    // The pairs of boxes that overlap, a enabled before b, in the order of the reports.
    struct Overlap {
        Ref<TriggerBox> a, b;
        std::uint64_t a_order, b_order;
        bool operator<(const Overlap& o) const { return a_order != o.a_order ? a_order < o.a_order : b_order < o.b_order; }
    };
    // The pairs that overlap after this step: those of boxes not tested again kept from before.
    std::vector<Overlap> overlaps_after_step(const std::vector<Overlap>& before, const std::vector<TriggerBox*>& tested);

    OverlapGrid trigger_grid_;
    std::vector<Ref<TriggerBox>> triggers_to_test_;
    std::vector<TriggerBox*> tested_;
    bool trigger_left_ = false;
    std::uint64_t triggers_enabled_ = 0;
    std::uint64_t overlap_steps_ = 0;
    std::vector<Overlap> overlaps_;
};

}  // namespace engine::ui
