// The developer build's physics check scripts on a small world of their own: the turning ray that
// marks what it meets, the body driven along its forward axis, and the trigger that marks and logs
// what enters it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EngineHarness.h"
#include "app/developer/testRotateRigidbody.h"
#include "app/developer/testRotation.h"
#include "app/developer/trigger.h"
#include "engine/world/Collider.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/RigidBody.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using namespace engine::world;

class SceneCheckScripts : public ::testing::Test {
protected:
    SceneObject& box(const std::string& name, Vec3 position, bool is_trigger = false) {
        SceneObject& o = SceneObject::create(name);
        o.transform().set_local_position(position);
        o.add_component<Collider>(ColliderShape::box({1, 1, 1}), is_trigger);
        o.add_component<MeshRenderer>(plain);
        return o;
    }
    testing_support::EngineHarness harness{0.02};
    std::shared_ptr<Material> plain = std::make_shared<Material>(), marked = std::make_shared<Material>();
};

TEST_F(SceneCheckScripts, TheTurningRayWaitsTwoSecondsTurnsItsDegreesAndMarksWhatItMeets) {
    SceneObject& target = box("Target", {10, 0, 0});
    SceneObject& turner = SceneObject::create("Turner");
    auto& turning = turner.add_component<testRotation>();
    turning.rayEncoder = &turner;
    turning.mat = marked;
    turning.divider = 90;
    turning.rotationleft = 45;
    harness.frames(1);
    EXPECT_EQ(target.get_component<MeshRenderer>()->shared_material, marked);
    harness.step(1.5);
    EXPECT_NEAR(turner.transform().local_rotation().w, 1, 1e-6f);
    harness.step(2);
    // 45 degrees about x, no more.
    EXPECT_NEAR(turner.transform().local_rotation().w, std::cos(22.5f * 3.14159265f / 180), 1e-4f);
    EXPECT_FLOAT_EQ(turning.rotationleft, 0);
}

TEST_F(SceneCheckScripts, TheDrivenBodyMovesAlongItsForwardAxisAtItsValue) {
    SceneObject& runner = SceneObject::create("Runner");
    runner.transform().set_local_rotation(engine::Quat::euler({0, 90, 0}));
    runner.add_component<Collider>(ColliderShape::box({1, 1, 1}));
    runner.add_component<RigidBody>().use_gravity = false;
    runner.add_component<testRotateRigidbody>().value = 5;
    harness.step(1);
    const Vec3 at = runner.transform().world_position();
    EXPECT_NEAR(at.x, 5, 0.3f);
    EXPECT_NEAR(at.z, 0, 0.1f);
}

TEST_F(SceneCheckScripts, TheTriggerLogsAndMarksWhatEntersIt) {
    SceneObject& zone = box("Zone", {0, 0, 0}, true);
    zone.add_component<trigger>().mat = marked;
    SceneObject& ball = box("Ball", {0, 0, -3});
    auto& body = ball.add_component<RigidBody>();
    body.use_gravity = false;
    body.set_velocity({0, 0, 10});
    harness.step(0.4);
    EXPECT_EQ(ball.get_component<MeshRenderer>()->shared_material, marked);
    EXPECT_TRUE(harness.logged("Ball"));
}

}  // namespace
