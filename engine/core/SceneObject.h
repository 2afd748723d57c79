#pragma once
// An object of a scene: name, tag, layer, active flag, a transform, components and ordered
// children. Objects are owned by their parent, and root objects by the runtime.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Ref.h"
#include "Transform.h"

namespace engine {

class Component;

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

    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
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
        return dynamic_cast<T*>(transform_.get());
    }

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !is_gone(*c)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto p = dynamic_cast<T*>(c.get()); p && !is_gone(*c)) out.push_back(p);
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
    static void hierarchy_changed();
    static bool is_gone(const Component& c);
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
            if (auto p = dynamic_cast<T*>(c.get()); p && !is_gone(*c)) out.push_back(p);
        for (auto& child : children_)
            if (include_inactive || child->active_) child->collect_in_subtree(out, include_inactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool destroyed_ = false;
    bool kept_across_loads_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<Transform> transform_;
    LifeToken life_;
};

// Originals and their copies during a deep copy, so copied components can point into the copy.
class CloneMap {
public:
    void add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
    void add(const Component* original, Component* copy) { components_[original] = copy; }
    // The copy of original when it lies in the copied subtree, else original itself.
    template <class T>
    T* map(T* original) const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            auto it = objects_.find(original);
            return it == objects_.end() ? original : it->second;
        } else {
            auto it = components_.find(static_cast<const Component*>(original));
            return it == components_.end() ? original : dynamic_cast<T*>(it->second);
        }
    }
    template <class T>
    Ref<T> map(const Ref<T>& original) const {
        return Ref<T>(map(original.get()));
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
