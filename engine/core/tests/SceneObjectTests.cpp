#include <gtest/gtest.h>

#include "EngineHarness.h"
#include "engine/core/Component.h"

using engine::SceneObject;
using engine::Vec3;
using testing_support::EngineHarness;

namespace {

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
    EXPECT_EQ(SceneObject::find("Nowhere/Viewport"), nullptr);
}

TEST_F(SceneObjects, ActiveInHierarchyFollowsParents) {
    auto& panel = h.require("Drop_Panel");
    auto& shown = h.require("Drop_Panel/Viewport/Drop_Content/Shown");
    EXPECT_TRUE(shown.active_in_hierarchy());
    panel.set_active(false);
    EXPECT_TRUE(shown.active_self());
    EXPECT_FALSE(shown.active_in_hierarchy());
}

TEST_F(SceneObjects, SiblingOrderCanBeChanged) {
    auto& content = h.require("Drop_Panel/Viewport/Drop_Content");
    auto& third = SceneObject::create("Third", &content);
    EXPECT_EQ(third.sibling_index(), 2);
    third.set_as_first_sibling();
    EXPECT_EQ(content.child(0).name(), "Third");
    EXPECT_EQ(content.child(1).name(), "Hidden");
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

    b.set_parent(&a, true);
    EXPECT_EQ(b.transform().world_position(), (Vec3{14, 4, 0}));
    EXPECT_EQ(b.transform().local_position(), (Vec3{2, 2, 0}));

    b.set_parent(nullptr, false);
    EXPECT_EQ(b.transform().world_position(), (Vec3{2, 2, 0}));
    EXPECT_EQ(b.parent(), nullptr);

    b.set_parent(&a, false);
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
    EXPECT_EQ(h.require("Drop_Panel/Viewport").get_component_in_parent<Marker>(), &top);
    EXPECT_EQ(hidden.get_component<Marker>(), &mark);
}

// Look-ups remember, per component type, whether and where a cast lands: a base that does not
// start the object must still be found at its own address on every call, and a type once
// refused stays refused.
TEST_F(SceneObjects, RepeatedLookupsFindBasesAtTheirOwnAddress) {
    struct Readable {
        virtual ~Readable() = default;
        virtual int reading() const = 0;
    };
    struct Probe : engine::Component, Readable {
        int reading() const override { return 7; }
    };
    struct Plain : engine::Component {};
    auto& with_probe = SceneObject::create("With_Probe");
    with_probe.add_component<Plain>();
    auto& probe = with_probe.add_component<Probe>();
    auto& second = with_probe.add_component<Probe>();
    auto& without = SceneObject::create("Without");
    without.add_component<Plain>();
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

// Lives are slots that later objects reuse: a reference to a destroyed object must stay null
// when a new object takes its slot, and references to the new one must work.
TEST_F(SceneObjects, ReferencesToDestroyedObjectsStayNullWhenTheirLifeIsReused) {
    struct Marker : engine::Component {};
    std::vector<engine::Ref<SceneObject>> gone;
    std::vector<engine::Ref<Marker>> gone_markers;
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
    for (const auto& ref : alive) ASSERT_NE(ref.get(), nullptr);
    const engine::Ref<SceneObject> copied = alive.front();
    EXPECT_EQ(copied, alive.front());
    EXPECT_EQ(engine::Ref<SceneObject>().get(), nullptr);
}

TEST_F(SceneObjects, DeepCopyCopiesTheSubtreeAndRemapsInnerReferences) {
    struct Pointer : engine::Copyable<Pointer> {
        SceneObject* target = nullptr;
        void remap_references(const engine::CloneMap& map) override { target = map.map(target); }
    };
    auto& block = SceneObject::create("Led-Block");
    auto& slot = SceneObject::create("Slot", &block);
    block.set_tag("Led");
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

TEST_F(SceneObjects, ComponentsThatCannotBeCopiedSayWhy) {
    struct Plain : engine::Component {};
    auto& a = SceneObject::create("A");
    a.add_component<Plain>();
    EXPECT_THROW(SceneObject::instantiate(a), std::logic_error);
}

}  // namespace
