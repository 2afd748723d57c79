#pragma once
// An object of a scene: name, tag, layer, active flag, a transform, components and ordered
// children. Objects are owned by their parent, and root objects by the runtime.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Ref.h"
#include "SmallVector.h"
#include "Transform.h"

namespace engine {

class Component;
class CloneMap;
template <class T>
T* component_cast(Component* c);

class SceneObject {
public:
    // Creation and destruction go through the runtime that owns the objects.
    static SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // A deep copy named "<name>(Clone)", placed under parent (or at the root). Its start-ups run
    // once the whole copy exists.
    static SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Destroyed at the end of this frame (or after delay seconds).
    static void destroy(SceneObject& object, double delay = 0);
    static void destroy(Component& component);
    static void destroy_immediate(SceneObject& object);
    static void destroy_immediate(Component& component);
    // Destroyed now, and its memory given back now when none of its components ever started (an
    // object made switched off for a moment and never shown); otherwise as destroy_immediate.
    // Nothing may use the object afterwards.
    static void discard(SceneObject& object);

    // Lookups from the roots of the running program. A path is "Root/Child/Grandchild"; objects
    // that are not active in the hierarchy are skipped unless asked for.
    static SceneObject* find(std::string_view path, bool include_inactive = false);
    static SceneObject* find_with_tag(std::string_view tag, bool include_inactive = false);
    static std::vector<SceneObject*> find_all_with_tag(std::string_view tag, bool include_inactive = false);
    static std::vector<SceneObject*> roots();
    // Changes whenever an object is made or destroyed, moves to another parent or place among its
    // siblings, is switched on or off, or gets a component or transform: whatever was built from
    // the hierarchy before (a list of what to draw) is out of date.
    static std::uint64_t hierarchy_version();
    // The objects below which the hierarchy changed since version (one moved to another parent
    // or place among its siblings, or was switched on or off), oldest first, when nothing else
    // changed since: what was built from the hierarchy is out of date below them only. Nothing
    // when anything else changed, or more than are kept.
    static std::optional<std::span<const Ref<SceneObject>>> changed_subtrees_since(std::uint64_t version);

    explicit SceneObject(std::string name);
    // With a transform of its own (a copy's), so none is made only to be replaced.
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return *tag_; }
    void set_tag(std::string_view tag);
    bool compare_tag(std::string_view tag) const { return *tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    // Moves this object under parent (nullptr: the root). keep_world keeps where it is on screen.
    void set_parent(SceneObject* parent, bool keep_world = true);
    bool is_child_of(const SceneObject& ancestor) const;
    std::size_t child_count() const { return children_.size(); }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    std::vector<SceneObject*> children() const;
    int sibling_index() const;
    void set_sibling_index(int index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();
    // A child by relative path ("Viewport/Content"); inactive children are found too.
    SceneObject* find_child(std::string_view path) const;
    // The first object of this name in the subtree below this one.
    SceneObject* find_descendant(std::string_view name, bool include_inactive = true) const;
    std::string path() const;

    Transform& transform() const { return *transform_; }
    void set_transform(std::unique_ptr<Transform> transform);
    template <class T>
    T* transform_as() const {
        return transform_cast<T>(transform_.get());
    }

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->template know_type<T>();
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto p = component_cast<T>(c.get()); p && !is_gone(*c)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = component_cast<T>(c.get()); p && !is_gone(*c)) out.push_back(p);
        return out;
    }
    // Self first, then the subtree in order.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (!include_inactive && !active_in_hierarchy()) return nullptr;
        return first_in_subtree<T>(include_inactive);
    }
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        if (include_inactive || active_in_hierarchy()) collect_in_subtree(out, include_inactive);
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* get_component_in_parent(bool include_inactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (include_inactive || o->active_in_hierarchy())
                if (auto p = o->get_component<T>()) return p;
        return nullptr;
    }
    std::vector<Component*> components() const;
    // Visits the live components without building a list (hot layout and event walks); fn must not
    // add or remove components of this object.
    template <class F>
    void for_each_component(F&& fn) const {
        for (auto& c : components_)
            if (!is_gone(*c)) fn(*c);
    }

    bool is_destroyed() const { return destroyed_; }
    const LifeToken& life_token() const { return life_; }

private:
    friend class Engine;
    friend class Component;
    friend class SceneRegistry;
    void attach(std::unique_ptr<Component> component);
    // A copied component waits for the whole copy before it is attached to its object.
    struct PendingComponent {
        SceneObject* target;
        std::unique_ptr<Component> component;
    };
    struct SubtreeSize {
        std::size_t objects;
        std::size_t components;
    };
    // At most what a copy of root makes: its objects (root too) and their components.
    static SubtreeSize subtree_size(const SceneObject& root);
    // Copies from's components and, recursively, its children into to.
    static void copy_below(const SceneObject& from, SceneObject& to, CloneMap& map,
                           std::vector<PendingComponent>& pending);
    static void hierarchy_changed();
    static void hierarchy_changed_below(SceneObject& object);
    static bool is_gone(const Component& c);
    // Brings the kept activity of this object and those below it in line with its own flag and
    // its parent's, after either changed.
    void settle_activity();
    // Below an active object a child is active exactly when its own flag is set, so the walks
    // test active_ instead of climbing to the root at every node.
    template <class T>
    T* first_in_subtree(bool include_inactive) const {
        if (auto p = get_component<T>()) return p;
        for (auto& child : children_)
            if (include_inactive || child->active_)
                if (auto p = child->first_in_subtree<T>(include_inactive)) return p;
        return nullptr;
    }
    template <class T>
    void collect_in_subtree(std::vector<T*>& out, bool include_inactive) const {
        for (auto& c : components_)
            if (auto p = component_cast<T>(c.get()); p && !is_gone(*c)) out.push_back(p);
        for (auto& child : children_)
            if (include_inactive || child->active_) child->collect_in_subtree(out, include_inactive);
    }

    std::string name_;
    // Tags are few and each is shared by many objects: an object points at its tag's one copy.
    static const std::string* untagged();
    const std::string* tag_ = untagged();
    int layer_ = 0;
    bool active_ = true;
    // active_ of this object and of every parent: kept up to date by whatever changes either
    // (set_active, set_parent, creation under a parent), so asking costs no walk to the root.
    bool active_in_hierarchy_ = true;
    bool destroyed_ = false;
    bool kept_across_loads_ = false;
    SceneObject* parent_ = nullptr;
    SmallVector<std::unique_ptr<SceneObject>, 2> children_;
    SmallVector<std::unique_ptr<Component>, 2> components_;
    std::unique_ptr<Transform> transform_;
    LifeToken life_;
};

// Originals and their copies during a deep copy, so copied components can point into the copy.
// The pairs are kept in plain lists, sorted by original on the first look-up after an add: a
// copy adds every pair before it looks any up.
class CloneMap {
public:
    void reserve(std::size_t objects, std::size_t components) {
        objects_.list.reserve(objects);
        components_.list.reserve(components);
    }
    void add(const SceneObject* original, SceneObject* copy) { add(objects_, original, copy); }
    void add(const Component* original, Component* copy) { add(components_, original, copy); }
    // The copy of original when it lies in the copied subtree, else original itself.
    template <class T>
    T* map(T* original) const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            SceneObject* copy = find(objects_, original);
            return copy ? copy : original;
        } else {
            Component* copy = find(components_, static_cast<const Component*>(original));
            return copy ? component_cast<T>(copy) : original;
        }
    }
    template <class T>
    Ref<T> map(const Ref<T>& original) const {
        return Ref<T>(map(original.get()));
    }

private:
    template <class O>
    struct Pairs {
        std::vector<std::pair<const O*, O*>> list;
        bool sorted = true;
    };
    template <class O>
    static void add(Pairs<O>& pairs, const O* original, O* copy) {
        pairs.sorted = pairs.list.empty() || (pairs.sorted && pairs.list.back().first < original);
        pairs.list.emplace_back(original, copy);
    }
    template <class O>
    static O* find(Pairs<O>& pairs, const O* original) {
        auto by_original = [](const std::pair<const O*, O*>& a, const std::pair<const O*, O*>& b) {
            return std::less<const O*>()(a.first, b.first);
        };
        if (!pairs.sorted) {
            // A later add of the same original wins, as it did in a map that was assigned to.
            std::stable_sort(pairs.list.begin(), pairs.list.end(), by_original);
            auto last = std::unique(pairs.list.rbegin(), pairs.list.rend(),
                                    [](auto& a, auto& b) { return a.first == b.first; });
            pairs.list.erase(pairs.list.begin(), last.base());
            pairs.sorted = true;
        }
        auto it = std::lower_bound(pairs.list.begin(), pairs.list.end(), std::pair<const O*, O*>(original, nullptr),
                                   by_original);
        return it != pairs.list.end() && it->first == original ? it->second : nullptr;
    }

    mutable Pairs<SceneObject> objects_;
    mutable Pairs<Component> components_;
};

}  // namespace engine

// The casts the lookups above use.
#include "Component.h"
