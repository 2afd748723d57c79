/*
 * Builds small object trees and checks how they are searched, switched on and off, reordered,
 * moved, copied and destroyed. Several tests guard answers the engine keeps instead of
 * recomputing, such as activity in the hierarchy and the results of typed component lookups, by
 * changing the tree and comparing again. Others cover lifetime: when hooks run, when references
 * turn null and when memory is released. Tests start from the tree the fixture loads and mostly
 * add objects of their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "EngineHarness.h"
#include "engine/core/Component.h"

using engine::SceneObject;
using engine::Vec3;
using testing_support::EngineHarness;

namespace {

// The scene is one chain, Drop_Panel/Viewport/Drop_Content, with two leaves below it. Both leaves
// are tagged "Block" but only Shown is active, so a tag search gives 1 or 2 depending on whether
// inactive objects are asked for.
struct SceneObjects : ::testing::Test {
    EngineHarness h;
    void SetUp() override {
        h.register_scene(0, "Main", [] {
            auto& panel = SceneObject::create("Drop_Panel");
            auto& viewport = SceneObject::create("Viewport", &panel);
            auto& content = SceneObject::create("Drop_Content", &viewport);
            content.set_tag("Canvas");
            auto& hidden = SceneObject::create("Hidden", &content);
            hidden.set_active(false);
            hidden.set_tag("Block");
            SceneObject::create("Shown", &content).set_tag("Block");
        });
        h.load(0);
    }
};

TEST_F(SceneObjects, FindByPathNameAndTagSkipsInactiveUnlessAsked) {
    auto* content = SceneObject::find("Drop_Panel/Viewport/Drop_Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->path(), "Drop_Panel/Viewport/Drop_Content");
    EXPECT_EQ(SceneObject::find("Drop_Content"), content) << "a bare name is found anywhere";
    EXPECT_EQ(SceneObject::find("Drop_Panel/Viewport/Drop_Content/Hidden"), nullptr);
    EXPECT_NE(SceneObject::find("Drop_Panel/Viewport/Drop_Content/Hidden", true), nullptr);
    EXPECT_EQ(content->find_child("Hidden")->name(), "Hidden") << "child lookups see inactive children";
    EXPECT_EQ(SceneObject::find_all_with_tag("Block").size(), 1u);
    EXPECT_EQ(SceneObject::find_all_with_tag("Block", true).size(), 2u);
    EXPECT_EQ(SceneObject::find_with_tag("Canvas"), content);
    // An object called Viewport exists, but a path must match in its leading parts too, not just
    // in its last name.
    EXPECT_EQ(SceneObject::find("Nowhere/Viewport"), nullptr);
}

TEST_F(SceneObjects, ActiveInHierarchyFollowsParents) {
    auto& panel = h.require("Drop_Panel");
    auto& shown = h.require("Drop_Panel/Viewport/Drop_Content/Shown");
    EXPECT_TRUE(shown.active_in_hierarchy());
    panel.set_active(false);
    // Switching a parent off leaves the child's own flag alone, which is what lets the child come
    // back with its parent.
    EXPECT_TRUE(shown.active_self());
    EXPECT_FALSE(shown.active_in_hierarchy());
}

// Whether an object is active in the hierarchy is kept rather than worked out up the chain of
// parents; after every kind of change it must still agree with the flags of the object and its parents.
TEST_F(SceneObjects, KeptActivityAgreesWithTheParentsAfterEveryChange) {
    // Works the answer out independently from the own flags up the parent chain, as the reference
    // for the kept value.
    auto walked = [](const SceneObject& o) {
        for (const SceneObject* at = &o; at; at = at->parent())
            if (!at->active_self()) return false;
        return true;
    };
    // A lambda cannot name itself, so it receives itself as an argument. The explicit void return
    // type is needed because the recursive call comes before a return type could be deduced.
    auto expect_agreement = [&](auto&& self, const SceneObject& o, const std::string& step) -> void {
        EXPECT_EQ(o.active_in_hierarchy(), walked(o)) << o.path() << " after " << step;
        for (std::size_t i = 0; i < o.child_count(); ++i) self(self, o.child(i), step);
    };
    auto& panel = h.require("Drop_Panel");
    auto& content = h.require("Drop_Panel/Viewport/Drop_Content");
    auto& hidden = h.require("Drop_Panel/Viewport/Drop_Content/Hidden");
    auto& shown = h.require("Drop_Panel/Viewport/Drop_Content/Shown");
    auto& leaf = SceneObject::create("Leaf", &SceneObject::create("Middle", &shown));
    auto& loose = SceneObject::create("Loose");
    SceneObject::create("Below_Loose", &loose);
    // The steps build on each other and their order matters. For example, the third switches the
    // root on while content is still off, so the objects below content must stay inactive.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"switching a root off", [&] { panel.set_active(false); }},
        {"switching an object off below an inactive root", [&] { content.set_active(false); }},
        {"switching the root on again", [&] { panel.set_active(true); }},
        {"creating under an inactive object", [&] { SceneObject::create("New", &content); }},
        {"switching the middle on again", [&] { content.set_active(true); }},
        {"moving an active object under an inactive one", [&] { shown.set_parent(&hidden); }},
        {"moving a subtree to the root", [&] { shown.set_parent(nullptr); }},
        {"moving a root under an inactive object", [&] { loose.set_parent(&hidden, false); }},
        {"switching the new parent on", [&] { hidden.set_active(true); }},
        {"copying a subtree with an inactive object into an inactive parent",
         [&] {
             // At this point shown is a root with Middle and Leaf below it. Switching Leaf off
             // gives the copies mixed flags, and one copy goes under an inactive parent, the other
             // under an active one.
             leaf.set_active(false);
             hidden.set_active(false);
             SceneObject::instantiate(shown, &hidden);
             SceneObject::instantiate(shown, &panel);
         }},
        {"switching the parent of the copy on", [&] { hidden.set_active(true); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        // The roots are fetched again after each step because the moves and copies change which
        // objects are roots.
        for (SceneObject* root : SceneObject::roots()) expect_agreement(expect_agreement, *root, step);
    }
}

TEST_F(SceneObjects, SiblingOrderCanBeChanged) {
    auto& content = h.require("Drop_Panel/Viewport/Drop_Content");
    auto& third = SceneObject::create("Third", &content);
    // New children are appended, so Third follows Hidden and Shown at index 2.
    EXPECT_EQ(third.sibling_index(), 2);
    third.set_as_first_sibling();
    EXPECT_EQ(content.child(0).name(), "Third");
    EXPECT_EQ(content.child(1).name(), "Hidden");
    // The index counts positions after the move: Third goes from 0 to 1 and Hidden slides back to
    // 0.
    third.set_sibling_index(1);
    EXPECT_EQ(content.child(1).name(), "Third");
    third.set_as_last_sibling();
    EXPECT_EQ(content.child(2).name(), "Third");
}

TEST_F(SceneObjects, ReparentKeepsTheWorldPositionOnlyWhenAsked) {
    auto& a = SceneObject::create("A");
    a.transform().set_local_position({10, 0, 0});
    a.transform().set_local_scale({2, 2, 2});
    auto& b = SceneObject::create("B");
    b.transform().set_local_position({14, 4, 0});

    // Keeping the world position means solving for the local one: (14 - 10) / 2 = 2 and (4 - 0) /
    // 2 = 2, with the parent at x = 10 and scale 2.
    b.set_parent(&a, true);
    EXPECT_EQ(b.transform().world_position(), (Vec3{14, 4, 0}));
    EXPECT_EQ(b.transform().local_position(), (Vec3{2, 2, 0}));

    // Without keeping the world position the local values stay at (2, 2, 0), and for a root these
    // are the world values as well.
    b.set_parent(nullptr, false);
    EXPECT_EQ(b.transform().world_position(), (Vec3{2, 2, 0}));
    EXPECT_EQ(b.parent(), nullptr);

    b.set_parent(&a, false);
    // b already hangs below a, so this would close a loop that walks over parents could never
    // leave. The call leaves a as a root.
    a.set_parent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(SceneObjects, ComponentsAreFoundOnSelfChildrenAndParents) {
    struct Marker : engine::Component {};
    auto& panel = h.require("Drop_Panel");
    auto& hidden = h.require("Drop_Panel/Viewport/Drop_Content/Hidden");
    auto& mark = hidden.add_component<Marker>();
    EXPECT_EQ(panel.get_component_in_children<Marker>(), nullptr) << "inactive objects are skipped";
    EXPECT_EQ(panel.get_component_in_children<Marker>(true), &mark);
    EXPECT_EQ(panel.get_components_in_children<Marker>(true).size(), 1u);
    auto& top = panel.add_component<Marker>();
    // Viewport has no marker of its own, so the search climbs to the panel.
    EXPECT_EQ(h.require("Drop_Panel/Viewport").get_component_in_parent<Marker>(), &top);
    EXPECT_EQ(hidden.get_component<Marker>(), &mark);
}

// Look-ups remember, per component type, whether and where a cast lands: a base that does not
// start the object must still be found at its own address on every call, and a type once
// refused stays refused.
TEST_F(SceneObjects, RepeatedLookupsFindBasesAtTheirOwnAddress) {
    // Not a component type itself, so a lookup for it has to cast across from the component to its
    // other base.
    struct Readable {
        virtual ~Readable() = default;
        virtual int reading() const = 0;
    };
    // With Component listed first, the Readable part normally lies at an offset inside the object,
    // so a lookup that reused the component's address unchanged would return a wrong pointer.
    struct Probe : engine::Component, Readable {
        int reading() const override { return 7; }
    };
    struct Plain : engine::Component {};
    auto& with_probe = SceneObject::create("With_Probe");
    // Placed ahead of the probes so that lookups must pass over a component that does not match.
    with_probe.add_component<Plain>();
    auto& probe = with_probe.add_component<Probe>();
    auto& second = with_probe.add_component<Probe>();
    auto& without = SceneObject::create("Without");
    without.add_component<Plain>();
    // The first round can fill what the lookups remember; the later rounds must give the same
    // answers from it.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(with_probe.get_component<Readable>(), static_cast<Readable*>(&probe)) << "round " << round;
        EXPECT_EQ(with_probe.get_component<Readable>()->reading(), 7);
        EXPECT_EQ(with_probe.get_components<Readable>(),
                  (std::vector<Readable*>{static_cast<Readable*>(&probe), static_cast<Readable*>(&second)}));
        EXPECT_EQ(with_probe.get_component<Probe>(), &probe);
        EXPECT_EQ(without.get_component<Readable>(), nullptr);
        EXPECT_EQ(without.get_component<Probe>(), nullptr);
    }
}

// The answer to "is this type a T" is kept per component type: it must not keep a destroyed
// component, nor confuse two types, nor lose the type of a component's copy.
TEST_F(SceneObjects, TypedLookupsSkipDestroyedComponentsAndFindCopies) {
    struct Shape : engine::Copyable<Shape> {};
    // The second template argument is the base to derive from, so a circle is both copyable and
    // found as a Shape.
    struct Circle : engine::Copyable<Circle, Shape> {};
    struct Square : engine::Copyable<Square, Shape> {};
    auto& object = SceneObject::create("Shapes");
    auto& circle = object.add_component<Circle>();
    auto& square = object.add_component<Square>();
    // With several matches the component added first wins.
    EXPECT_EQ(object.get_component<Shape>(), &circle);
    EXPECT_EQ(object.get_component<Square>(), &square);
    EXPECT_EQ(object.get_components<Shape>(), (std::vector<Shape*>{&circle, &square}));

    SceneObject::destroy_immediate(circle);
    EXPECT_EQ(object.get_component<Shape>(), &square) << "a destroyed component is skipped";
    EXPECT_EQ(object.get_component<Circle>(), nullptr);

    // Copied after the circle was destroyed, so the copy must hold just a square, found under its
    // own type and as a Shape.
    auto& copy = SceneObject::instantiate(object);
    ASSERT_NE(copy.get_component<Square>(), nullptr);
    EXPECT_NE(copy.get_component<Square>(), &square) << "the copy's own component";
    EXPECT_EQ(copy.get_component<Shape>(), copy.get_component<Square>());
    EXPECT_EQ(copy.get_component<Circle>(), nullptr);
    EXPECT_EQ(object.get_component<engine::Component>(), &square);
}

// What is built from the hierarchy is out of date as soon as an object or a component leaves it,
// not only when its memory goes at the end of the frame.
TEST_F(SceneObjects, TheHierarchyVersionMovesWhenAnObjectOrComponentIsDestroyed) {
    struct Marker : engine::Component {};
    auto& parent = SceneObject::create("Parent");
    auto& child = SceneObject::create("Child", &parent);
    auto& marker = parent.add_component<Marker>();
    auto& deferred = SceneObject::create("Deferred", &parent);

    // The version is compared only for being different, never for a particular value, and it is
    // read again before each change so that earlier changes cannot satisfy a later check.
    std::uint64_t seen = SceneObject::hierarchy_version();
    SceneObject::destroy_immediate(child);
    EXPECT_NE(SceneObject::hierarchy_version(), seen) << "an object destroyed at once";
    seen = SceneObject::hierarchy_version();
    SceneObject::destroy_immediate(marker);
    EXPECT_NE(SceneObject::hierarchy_version(), seen) << "a component destroyed at once";
    seen = SceneObject::hierarchy_version();
    SceneObject::destroy(deferred);
    // The destroy above is merely a request; the step carries the frame to its end, where the
    // object leaves the hierarchy.
    h.step(0.02);
    EXPECT_NE(SceneObject::hierarchy_version(), seen) << "an object destroyed at the end of the frame";
}

// Lives are slots that later objects reuse: a reference to a destroyed object must stay null
// when a new object takes its slot, and references to the new one must work.
TEST_F(SceneObjects, ReferencesToDestroyedObjectsStayNullWhenTheirLifeIsReused) {
    struct Marker : engine::Component {};
    std::vector<engine::Ref<SceneObject>> gone;
    std::vector<engine::Ref<Marker>> gone_markers;
    // Objects and markers are destroyed right after a reference to each is taken, leaving slots
    // free for the second batch to reuse.
    for (int i = 0; i < 50; ++i) {
        auto& made = SceneObject::create("Made");
        gone_markers.emplace_back(&made.add_component<Marker>());
        gone.emplace_back(&made);
        SceneObject::destroy_immediate(made);
    }
    std::vector<engine::Ref<SceneObject>> alive;
    for (int i = 0; i < 50; ++i) alive.emplace_back(&SceneObject::create("Alive"));
    for (const auto& ref : gone) EXPECT_EQ(ref.get(), nullptr);
    for (const auto& ref : gone_markers) EXPECT_EQ(ref.get(), nullptr);
    // Asserted because the comparison below would mean little if both references were null.
    for (const auto& ref : alive) ASSERT_NE(ref.get(), nullptr);
    const engine::Ref<SceneObject> copied = alive.front();
    EXPECT_EQ(copied, alive.front());
    EXPECT_EQ(engine::Ref<SceneObject>().get(), nullptr);
}

TEST_F(SceneObjects, DeepCopyCopiesTheSubtreeAndRemapsInnerReferences) {
    struct Pointer : engine::Copyable<Pointer> {
        SceneObject* target = nullptr;
        // Runs on the copied component, whose target still points at the original. The map gives
        // the counterpart for an object inside the copied subtree and hands back an object outside
        // it unchanged.
        void remap_references(const engine::CloneMap& map) override { target = map.map(target); }
    };
    auto& block = SceneObject::create("Led-Block");
    auto& slot = SceneObject::create("Slot", &block);
    block.set_tag("Led");
    // The two pointers cover both cases: block points to a child that is copied along, while slot
    // points to an object that is not.
    block.add_component<Pointer>().target = &slot;
    auto& outside = SceneObject::create("Outside");
    slot.add_component<Pointer>().target = &outside;

    auto& copy = SceneObject::instantiate(block);
    EXPECT_EQ(copy.name(), "Led-Block(Clone)");
    EXPECT_EQ(copy.tag(), "Led");
    ASSERT_EQ(copy.child_count(), 1u);
    EXPECT_EQ(copy.get_component<Pointer>()->target, &copy.child(0)) << "points into the copy";
    EXPECT_EQ(copy.child(0).get_component<Pointer>()->target, &outside) << "outside references stay";
}

// Wider than the room objects keep inside themselves: order and count must survive the copy.
TEST_F(SceneObjects, DeepCopyKeepsTheOrderOfManyChildrenAndComponents) {
    struct Numbered : engine::Copyable<Numbered> {
        int number = 0;
    };
    auto& block = SceneObject::create("Block");
    // Components and children are added in turn, five of each, so that either list losing its
    // order would show.
    for (int i = 0; i < 5; ++i) {
        block.add_component<Numbered>().number = i;
        SceneObject::create("Part" + std::to_string(i), &block);
    }
    auto& copy = SceneObject::instantiate(block);
    ASSERT_EQ(copy.child_count(), 5u);
    std::vector<int> numbers;
    for (auto* n : copy.get_components<Numbered>()) numbers.push_back(n->number);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(copy.child(static_cast<std::size_t>(i)).name(), "Part" + std::to_string(i));
}

// A destroy hook may destroy other objects of the subtree being destroyed, and make new ones:
// every component is destroyed once, and what the hook made stays.
TEST_F(SceneObjects, DestroyHooksMayDestroyAndMakeObjectsOnTheWay) {
    // The destroyed pointer must be set before the component dies, since the hook writes through
    // it without a check.
    struct Counter : engine::Component {
        int* destroyed = nullptr;
        std::function<void()> also;
        void on_destroy() override {
            ++*destroyed;
            // The callback is taken out of the member before it runs, so it cannot run a second
            // time if the hook is entered again, and the member may go away while it runs.
            if (also) std::exchange(also, nullptr)();
        }
    };
    int destroyed = 0;
    auto& root = SceneObject::create("Root");
    std::vector<SceneObject*> parts;
    for (int i = 0; i < 4; ++i) {
        parts.push_back(&SceneObject::create("Part", &root));
        // Four parts with three counters each make 12 destroy hooks in all.
        for (int k = 0; k < 3; ++k) parts.back()->add_component<Counter>().destroyed = &destroyed;
    }
    engine::Ref<SceneObject> made;
    auto& first = *parts.front()->get_component<Counter>();
    // Runs in the middle of destroying root: it destroys the last part, which the outer
    // destruction has still to reach. Were its three counters destroyed again there, the total
    // would be 15 instead of 12.
    first.also = [&] {
        SceneObject::destroy_immediate(*parts.back());
        // Created without a parent, so it is not part of the subtree being destroyed and must
        // survive.
        made = &SceneObject::create("Made");
    };
    SceneObject::destroy_immediate(root);
    EXPECT_EQ(destroyed, 12);
    ASSERT_NE(made.get(), nullptr);
    EXPECT_FALSE(made->is_destroyed());
}

// What was made switched off and never shown goes at once, memory and all, with everything
// below it; anything else keeps its memory to the end of the frame, as destroy_immediate does.
TEST_F(SceneObjects, ADiscardedObjectThatNeverStartedGoesAtOnce) {
    // Counts destructor runs instead of destroy hooks, because the test is about when memory is
    // released.
    struct Gone : engine::Component {
        int* freed = nullptr;
        ~Gone() override { ++*freed; }
    };
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown once" : "never shown");
        // Components write to this local when they are freed, so the frame that frees them has to
        // run before the loop body ends.
        int freed = 0;
        auto& made = SceneObject::create("Made");
        // Switched off before any component is added, so nothing in the tree has started up yet.
        made.set_active(false);
        made.add_component<Gone>().freed = &freed;
        auto& below = SceneObject::create("Below", &made);
        below.add_component<Gone>().freed = &freed;
        engine::Ref<SceneObject> below_ref(&below);
        // A single switch on and off is enough to count as started, even though the object is
        // inactive again when it is discarded.
        if (shown) {
            made.set_active(true);
            made.set_active(false);
        }
        SceneObject::discard(made);
        // The reference turns null at once in both cases; just the release of the memory differs.
        EXPECT_FALSE(below_ref);
        // The two components, one on each object, are freed immediately if never shown, and
        // otherwise stay until the frame ends.
        EXPECT_EQ(freed, shown ? 0 : 2);
        h.frames(1);
        EXPECT_EQ(freed, 2);
    }
}

TEST_F(SceneObjects, ComponentsThatCannotBeCopiedSayWhy) {
    // Derives from Component directly instead of through Copyable, so the engine has no way to
    // copy it and instantiate throws rather than leaving the component out.
    struct Plain : engine::Component {};
    auto& a = SceneObject::create("A");
    a.add_component<Plain>();
    EXPECT_THROW(SceneObject::instantiate(a), std::logic_error);
}

}  // namespace
