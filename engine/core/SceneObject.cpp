/*
 * Keeps the tree of scene objects: each object owns its children and components, while the engine
 * owns the roots. Creating, copying and moving objects relinks that ownership, then brings the
 * cached activity up to date and tells the engine what to refresh. Each change to the tree also
 * raises one shared version number, and for changes confined to a subtree the object at its top is
 * noted, so a reader can ask what changed since a version it saw. The searches walk the same tree
 * by name, path or tag.
 */
#include "SceneObject.h"

#include <algorithm>
#include <set>

#include "Component.h"
#include "Engine.h"
#include "Log.h"

namespace engine {
namespace {

// Looks at activity only; the callers have compared the names already.
bool path_matches(const SceneObject& o, bool include_inactive) {
    return include_inactive || o.active_in_hierarchy();
}

// Every tag given to an object, kept for the program's life; a set's entries stay where they are.
std::set<std::string, std::less<>>& tags() {
    // The transparent comparison lets a string_view be looked up without building a string.
    // Objects point at entries of this set, so an entry must never be erased.
    static auto* kept = new std::set<std::string, std::less<>>{"Untagged"};
    return *kept;
}

// Works in two ways. Without a list it returns the first match, depth first; with one it collects
// every match and returns null, so that the recursion below never stops early. An inactive object
// ends the search of its branch, as everything below it is inactive too.
SceneObject* find_by_tag(SceneObject& o, std::string_view tag, bool include_inactive,
                         std::vector<SceneObject*>* all) {
    if (!include_inactive && !o.active_in_hierarchy()) return nullptr;
    if (o.compare_tag(tag)) {
        if (!all) return &o;
        all->push_back(&o);
    }
    for (std::size_t i = 0; i < o.child_count(); ++i)
        if (auto* hit = find_by_tag(o.child(i), tag, include_inactive, all)) return hit;
    return nullptr;
}

// Equals located_from plus the number of located changes at all times, which is what lets a
// version be turned into a position in the list.
std::uint64_t hierarchy_changes = 0;
// The changes since the last one that was not kept, each by the object below which it happened.
std::uint64_t located_from = 0;
std::vector<Ref<SceneObject>> located_changes;
// Bounds the list: a change that finds it full is recorded as one without a place, which empties
// it.
constexpr std::size_t kMostLocated = 256;

constexpr std::string_view clone_suffix = "(Clone)";

}  // namespace

const std::string* SceneObject::untagged() {
    static const std::string* const kept = &*tags().find("Untagged");
    return kept;
}

void SceneObject::set_tag(std::string_view tag) {
    auto found = tags().find(tag);
    if (found == tags().end()) found = tags().emplace(tag).first;
    tag_ = &*found;
}

std::uint64_t SceneObject::hierarchy_version() { return hierarchy_changes; }

// For a change that is not tied to one subtree. Dropping the list makes every version seen before
// it too old for changed_subtrees_since(), so those readers must look at the whole tree.
void SceneObject::hierarchy_changed() {
    ++hierarchy_changes;
    located_changes.clear();
    located_from = hierarchy_changes;
}

void SceneObject::hierarchy_changed_below(SceneObject& object) {
    if (located_changes.size() >= kMostLocated) {
        hierarchy_changed();
        return;
    }
    ++hierarchy_changes;
    located_changes.emplace_back(&object);
}

// Returns nothing when the changes since that version are not all known. With located_from at 40
// and three located changes the version is 43: asking from 41 gives the last two, from 43 an empty
// span, and from 39 or 44 no answer. The span points into the live list, so use it before the next
// change; a Ref in it reads as null if its object has died.
std::optional<std::span<const Ref<SceneObject>>> SceneObject::changed_subtrees_since(std::uint64_t version) {
    if (version < located_from || version > hierarchy_changes) return std::nullopt;
    return std::span<const Ref<SceneObject>>(located_changes).subspan(static_cast<std::size_t>(version - located_from));
}

SceneObject::SceneObject(std::string name) : SceneObject(std::move(name), std::make_unique<Transform>()) {}

// The transform must not be null; it is given its way back to the object here.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(std::move(transform)) {
    transform_->object_ = this;
    hierarchy_changed();
}

// A destroyed object left the hierarchy when it was detached; its memory going later changes nothing.
SceneObject::~SceneObject() {
    if (!destroyed_) hierarchy_changed();
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(std::move(name));
    if (!parent) return Engine::current().adopt_root(std::move(object));
    // Linked directly instead of through set_parent(), as a new object has no old place to leave.
    // The constructor has already counted the change.
    object->parent_ = parent;
    object->active_in_hierarchy_ = parent->active_in_hierarchy_;
    parent->children_.push_back(std::move(object));
    return *parent->children_.back();
}

// Copies an object with everything below it, as a root at first and then under the parent if one
// is given. Only the top object gets the suffix: "Door" becomes "Door(Clone)" while its children
// keep their names.
SceneObject& SceneObject::instantiate(const SceneObject& original, SceneObject* parent) {
    Engine& engine = Engine::current();
    Engine::StartupBatch batch(engine);
    // Sized up front: the lists of a copy of dozens of objects would otherwise grow several times.
    const SubtreeSize size = subtree_size(original);
    CloneMap map;
    map.reserve(size.objects, size.components);
    std::string name;
    name.reserve(original.name_.size() + clone_suffix.size());
    name.append(original.name_).append(clone_suffix);
    SceneObject& copy =
        engine.adopt_root(std::make_unique<SceneObject>(std::move(name), original.transform_->clone()));
    // The clone belongs to a new place in the tree, so nothing worked out for the original's place
    // may be reused.
    copy.transform_->stale_ = true;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.active_ = original.active_;
    // The copy is still a root here, so its own flag alone decides; set_parent() below settles it
    // again under the parent.
    copy.active_in_hierarchy_ = copy.active_;
    map.add(&original, &copy);

    // Copy the whole subtree first, then attach components, then remap, so that every component
    // sees a complete copy and start-ups run only when the batch ends.
    std::vector<PendingComponent> pending;
    pending.reserve(size.components);
    copy_below(original, copy, map, pending);
    // Done only after the copying, so a parent that lies inside the original does not gain a child
    // while its children are being walked. The world pose is not restored.
    if (parent) copy.set_parent(parent, false);
    std::vector<Component*> attached;
    attached.reserve(pending.size());
    for (auto& p : pending) {
        // The plain pointer is taken before ownership moves to the object. Remapping needs its own
        // loop, since a component may refer to one attached after it.
        attached.push_back(p.component.get());
        p.target->attach(std::move(p.component));
    }
    for (Component* c : attached) c->remap_references(map);
    return copy;
}

// Counts the root itself: a root with two components and one child with one component gives 2
// objects and 3 components. The result serves only to reserve space, so counting too many does no
// harm.
SceneObject::SubtreeSize SceneObject::subtree_size(const SceneObject& root) {
    // Destroyed components are counted too: they would cost a visit to each component.
    SubtreeSize size{1, root.components_.size()};
    for (auto& child : root.children_) {
        const SubtreeSize below = subtree_size(*child);
        size.objects += below.objects;
        size.components += below.components;
    }
    return size;
}

// Copies what lies below an object whose copy exists already. Component clones are entered in the
// map but only queued in pending, so that none is attached to a half-built tree. An object's
// components come before those of its children.
void SceneObject::copy_below(const SceneObject& from, SceneObject& to, CloneMap& map,
                             std::vector<PendingComponent>& pending) {
    to.components_.reserve(from.components_.size());
    for (auto& c : from.components_) {
        if (c->destroyed_) continue;
        auto cc = c->clone_component();
        map.add(c.get(), cc.get());
        pending.push_back({&to, std::move(cc)});
    }
    to.children_.reserve(from.children_.size());
    for (auto& child : from.children_) {
        if (child->destroyed_) continue;
        auto owned = std::make_unique<SceneObject>(child->name_, child->transform_->clone());
        owned->transform_->stale_ = true;
        owned->tag_ = child->tag_;
        owned->layer_ = child->layer_;
        owned->active_ = child->active_;
        owned->parent_ = &to;
        // Relies on the parent's copy having its activity set already, which holds because the
        // copy is built from the top down.
        owned->active_in_hierarchy_ = owned->active_ && to.active_in_hierarchy_;
        map.add(child.get(), owned.get());
        // Taken before the move; the object itself stays where it is when the pointer changes
        // hands.
        SceneObject& next = *owned;
        to.children_.push_back(std::move(owned));
        copy_below(*child, next, map, pending);
    }
}

void SceneObject::destroy(SceneObject& object, double delay) { Engine::current().schedule_destroy(object, delay); }

void SceneObject::destroy(Component& component) {
    // Queued as due now rather than destroyed here, so the caller may still be running inside the
    // component. The Ref reads as null if something else destroys it first.
    Engine::current().pending_destroys_.push_back({{}, Ref<Component>(&component), Time::time()});
}

void SceneObject::destroy_immediate(SceneObject& object) { Engine::current().destroy_now(object); }

void SceneObject::destroy_immediate(Component& component) { Engine::current().destroy_now(component); }

void SceneObject::discard(SceneObject& object) { Engine::current().discard(object); }

// Splits off the first name to choose a root and follows the rest from there: "Robot/Arm/Hand"
// gives "Robot" and "Arm/Hand". Roots that share the name are tried in turn, and for a bare name a
// root wins over an object deeper down.
SceneObject* SceneObject::find(std::string_view path, bool include_inactive) {
    std::string_view first = path.substr(0, path.find('/'));
    std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
    for (SceneObject* root : Engine::current().roots()) {
        if (root->name_ != first || !path_matches(*root, include_inactive)) continue;
        if (rest.empty()) return root;
        SceneObject* hit = root->find_child(rest);
        // find_child() ignores activity, so the object it reached is checked here. An inactive
        // object on the way rules it out as well, because activity covers all ancestors.
        if (hit && path_matches(*hit, include_inactive)) return hit;
    }
    // A bare name is looked for anywhere, as scripts do with single names.
    if (rest.empty())
        for (SceneObject* root : Engine::current().roots())
            if (SceneObject* hit = root->find_descendant(first, include_inactive)) return hit;
    return nullptr;
}

SceneObject* SceneObject::find_with_tag(std::string_view tag, bool include_inactive) {
    for (SceneObject* root : Engine::current().roots())
        if (auto* hit = find_by_tag(*root, tag, include_inactive, nullptr)) return hit;
    return nullptr;
}

std::vector<SceneObject*> SceneObject::find_all_with_tag(std::string_view tag, bool include_inactive) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : Engine::current().roots()) find_by_tag(*root, tag, include_inactive, &all);
    return all;
}

std::vector<SceneObject*> SceneObject::roots() { return Engine::current().roots(); }

// Works out the cached activity from the object's own flag and its parent's cached value, so the
// parent must be settled first. Call it after every change to either, or to the parent link.
void SceneObject::settle_activity() {
    const bool active = active_ && (!parent_ || parent_->active_in_hierarchy_);
    // Below an object whose activity stays, every object's activity stays too.
    if (active == active_in_hierarchy_) return;
    active_in_hierarchy_ = active;
    for (auto& child : children_) child->settle_activity();
}

void SceneObject::set_active(bool active) {
    if (active_ == active) return;
    const bool was = active_in_hierarchy();
    active_ = active;
    settle_activity();
    // Recorded even when an inactive parent hides the effect, since the object's own flag has
    // changed. The engine's refresh below is only for a change that shows.
    hierarchy_changed_below(*this);
    if (active_in_hierarchy() != was) Engine::current().refresh_subtree(*this);
}

SceneObject& SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool SceneObject::is_child_of(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

// Moves the object to the end of the new parent's children, or to the roots when parent is null. A
// move under itself or one of its descendants is ignored, since it would close a loop cut off from
// the roots.
void SceneObject::set_parent(SceneObject* parent, bool keep_world) {
    if (parent == parent_ || parent == this || (parent && parent->is_child_of(*this))) return;
    Engine& engine = Engine::current();
    const bool was_active = active_in_hierarchy();
    // Must be read before the links change, as the world pose depends on the old ancestors.
    WorldPose pose = transform_->capture_world();
    std::unique_ptr<SceneObject> owned;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& s) { return s.get() == this; });
        // Takes ownership out of the old list first; erasing the entry while it still owned the
        // object would destroy the object in the middle of this call.
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = engine.release_root(*this);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(owned));
    } else {
        engine.adopt_root(std::move(owned));
    }
    settle_activity();
    hierarchy_changed_below(*this);
    // The cached values belong to the old ancestors, so they are marked before the world pose is
    // restored against the new ones.
    transform_->mark_stale();
    if (keep_world) transform_->restore_world(pose);
    // Comes last, so that whatever the refresh calls sees the final links and pose.
    if (active_in_hierarchy() != was_active) engine.refresh_subtree(*this);
}

std::vector<SceneObject*> SceneObject::children() const {
    std::vector<SceneObject*> out;
    out.reserve(children_.size());
    for (auto& c : children_) out.push_back(c.get());
    return out;
}

// The position among the parent's children or, for a root, in the engine's list of roots.
int SceneObject::sibling_index() const {
    if (!parent_) {
        auto roots = Engine::current().roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; }) - s.begin());
}

// The index is the place the object has afterwards: moving A to 2 in A, B, C, D first leaves B, C,
// D and then gives B, C, A, D. Values out of range go to the nearest end, and a root is left where
// it is.
void SceneObject::set_sibling_index(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    auto it = std::find_if(s.begin(), s.end(), [&](auto& c) { return c.get() == this; });
    index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
    if (s.begin() + index == it) return;
    auto owned = std::move(*it);
    s.erase(it);
    s.insert(s.begin() + index, std::move(owned));
    hierarchy_changed_below(*this);
}

void SceneObject::set_as_last_sibling() {
    // One past the end on purpose; set_sibling_index() brings it back to the last place.
    if (parent_) set_sibling_index(static_cast<int>(parent_->children_.size()));
}

// Follows the names one level at a time, taking the first child that fits and paying no heed to
// activity. An empty path gives the object itself, and a name that is not found gives null.
SceneObject* SceneObject::find_child(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        std::string_view part = path.substr(0, path.find('/'));
        path = part.size() < path.size() ? path.substr(part.size() + 1) : std::string_view();
        const SceneObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

// Searches depth first, so a match deep below the first child comes before the second child
// itself. The object it is called on is not tested.
SceneObject* SceneObject::find_descendant(std::string_view name, bool include_inactive) const {
    for (auto& c : children_) {
        if (!include_inactive && !c->active_in_hierarchy()) continue;
        if (c->name_ == name) return c.get();
        if (auto* hit = c->find_descendant(name, include_inactive)) return hit;
    }
    return nullptr;
}

// Builds the names from the root down, such as "Robot/Arm/Hand". Siblings may share a name, so a
// path need not lead back to the same object.
std::string SceneObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Destroys the old transform, so pointers to it must not be used afterwards. The new one must not
// be null and starts out stale.
void SceneObject::set_transform(std::unique_ptr<Transform> transform) {
    transform_ = std::move(transform);
    transform_->object_ = this;
    transform_->stale_ = true;
    hierarchy_changed();
}

// Destroyed components can stay in the list for a while, so they are left out here. The result is
// a separate list, unaffected by later attaching.
std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> out;
    for (auto& c : components_)
        if (!c->destroyed_) out.push_back(c.get());
    return out;
}

bool SceneObject::is_gone(const Component& c) { return c.destroyed_; }

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Set before the engine hears of the component, so that anything it runs in reply can already
    // reach the object.
    c.object_ = this;
    components_.push_back(std::move(component));
    hierarchy_changed();
    Engine::current().component_added(c);
}

}  // namespace engine
