/*
 * Checks which role bits a UI component is given by its class, and which transforms count as UI
 * ones. A table pairs a way to add each kind of component with the bits expected for it, and every
 * question is asked twice so that an answer kept from the first time is tested as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace ui_test;
using engine::Component;
using engine::ui::ComponentRoles;

namespace {

// A program's own graphic: its roles come from what it derives from, not from Image's entry.
class Badge : public engine::Copyable<Badge, ui::Image> {};

// The component comes back as its base class, so the roles have to be found from the object's real
// type. A value of 0 stands for a component without any of the roles, as with the button.
struct RoleCase {
    const char* kind;
    std::function<Component&(SceneObject&)> add;
    std::uint8_t roles;
};

class ComponentRolesTest : public ::testing::Test {
protected:
    testing_support::EngineHarness harness;
};

TEST_F(ComponentRolesTest, EachKindIsToldByItsClassAndAgainFromTheRememberedAnswer) {
    const RoleCase cases[] = {
        {"canvas", [](SceneObject& o) -> Component& { return o.add_component<ui::Canvas>(); }, ComponentRoles::canvas},
        {"canvas group", [](SceneObject& o) -> Component& { return o.add_component<ui::CanvasGroup>(); },
         ComponentRoles::canvas_group},
        {"fitter", [](SceneObject& o) -> Component& { return o.add_component<ui::ContentSizeFitter>(); },
         ComponentRoles::content_size_fitter},
        {"derived layout group", [](SceneObject& o) -> Component& { return o.add_component<ui::VerticalLayoutGroup>(); },
         ComponentRoles::layout_group},
        {"image", [](SceneObject& o) -> Component& { return o.add_component<ui::Image>(); }, ComponentRoles::graphic},
        {"program's image", [](SceneObject& o) -> Component& { return o.add_component<Badge>(); },
         ComponentRoles::graphic},
        {"text", [](SceneObject& o) -> Component& { return o.add_component<ui::Text>(); }, ComponentRoles::graphic},
        {"mask", [](SceneObject& o) -> Component& { return o.add_component<ui::RectMask>(); },
         ComponentRoles::rect_mask},
        {"button", [](SceneObject& o) -> Component& { return o.add_component<ui::Button>(); }, 0},
    };
    for (const RoleCase& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int round = 0; round < 2; ++round) {
            // A new object in each round: the second answer is for another component of the same
            // class, so what is remembered has to belong to the class and not to the instance.
            SceneObject& object = ui::create_ui_object(c.kind);
            EXPECT_EQ(ComponentRoles::of(c.add(object)), c.roles);
        }
    }
}

TEST_F(ComponentRolesTest, OnlyUiObjectsHaveARectTransform) {
    SceneObject& plain = SceneObject::create("Plain");
    SceneObject& placed = ui::create_ui_object("Placed");
    // The two kinds take turns, so an answer remembered for a plain transform would show up if it
    // were given for a UI one. The second check compares addresses: it must be the object's own
    // RectTransform.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(ComponentRoles::rect_transform(plain.transform()), nullptr);
        EXPECT_EQ(ComponentRoles::rect_transform(placed.transform()), &ui::rect_of(placed));
    }
}

}  // namespace
