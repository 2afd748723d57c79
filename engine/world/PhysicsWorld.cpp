/*
 * Mirrors the scene's colliders, bodies and joints in a Bullet world that is stepped after the
 * engine's fixed step. A component that joins or leaves discards the Bullet objects, and build()
 * makes them anew from the lists of components. A step carries scene poses in, simulates, carries
 * the poses of moving bodies out and then reports trigger overlaps. Rays carry scene poses in
 * first as well, so they meet objects where the scene has them now. Each Bullet object's user
 * pointer leads to its Entry, through which hits and contacts find their collider.
 */
#include "PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Collider.h"
#include "FixedJoint.h"
#include "RigidBody.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine::world {

namespace {
// Only to be followed while active_owner has not expired and active_engine is the running engine;
// current_or_null() checks both.
PhysicsWorld* active_world = nullptr;
Engine* active_engine = nullptr;
// Weak, so it does not prolong the world's life. It also catches a new engine placed at the
// address of an ended one, which comparing pointers would miss.
std::weak_ptr<PhysicsWorld> active_owner;

btVector3 bt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat quat(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// A Bullet pose has no scale, so scale goes into the shapes and the centre offsets instead.
btTransform pose_of(const Transform& t) { return btTransform(bt(t.world_rotation()), bt(t.world_position())); }

// Positions within 1e-5 units count as equal (1e-10 is the square). The inner abs is there because
// q and -q are the same rotation.
bool near(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-7f;
}
}  // namespace

// One Bullet object: a rigid body with the colliders that move with it, a static collider or a
// trigger. Its user pointer leads back here.
struct PhysicsWorld::Entry {
    // Null for a static collider and for a trigger, even a trigger that sits on a body.
    RigidBody* body = nullptr;
    // For a body, the order matches the children of its compound shape, so a child index from
    // Bullet picks the collider. Otherwise there is exactly one.
    std::vector<Collider*> colliders;
    SceneObject* owner = nullptr;
    bool trigger = false;
    // A btRigidBody when body is set, otherwise a plain btCollisionObject.
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    // The compound holds plain pointers to its children, so the entry has to own them.
    std::vector<std::unique_ptr<btCollisionShape>> child_shapes;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_view;
    // The mesh shape reads these points in place through mesh_view, so they must not be resized
    // while it lives.
    std::vector<btVector3> mesh_points;
    // The pose last exchanged between scene and Bullet; push_poses() compares with it to find what
    // the scene has moved since. For a lone collider it includes the centre offset.
    btTransform written;
};

// The world is made from the four members before it and destroyed ahead of them. Entries and
// joints are destroyed even before the world, so take_down() must have removed them from it by
// then.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
};

namespace {
// The shape of one collider at its object's scale, or nullptr with a log line when it cannot be.
std::unique_ptr<btCollisionShape> shape_of(const Collider& c, std::vector<btVector3>& mesh_points,
                                           std::unique_ptr<btTriangleIndexVertexArray>& mesh_view) {
    const Vec3 s = c.transform().world_scale();
    // A mirrored object has negative scale, but sizes must stay positive.
    const Vec3 scale{std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    const ColliderShape& shape = c.shape();
    switch (shape.kind) {
        // Bullet takes half sides: size 2 at scale 3 gives 3.
        case ColliderKind::Box: return std::make_unique<btBoxShape>(bt(Vec3::scale(shape.size, scale) / 2));
        case ColliderKind::Sphere:
            // A sphere cannot be stretched along one axis, so the largest scale counts: radius 0.5
            // at scale (1, 2, 1) gives 1.
            return std::make_unique<btSphereShape>(shape.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderKind::Cylinder:
            return std::make_unique<btCylinderShape>(
                btVector3(shape.radius * scale.x, shape.height / 2 * scale.y, shape.radius * scale.z));
        case ColliderKind::Mesh: {
            if (!shape.mesh || shape.mesh->triangles.size() < 3) return nullptr;
            mesh_points.clear();
            for (Vec3 p : shape.mesh->positions) mesh_points.push_back(bt(Vec3::scale(p, scale)));
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(shape.mesh->triangles.size() / 3);
            // The indices are not copied, unlike the points: Bullet reads them from the Mesh
            // itself, whose triangles must stay as they are while the shape lives.
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(shape.mesh->triangles.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(mesh_points.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh_points.data());
            // A btVector3 holds a fourth, padding float, so the step is its full size and not
            // three floats.
            part.m_vertexStride = sizeof(btVector3);
            part.m_indexType = PHY_INTEGER;
            part.m_vertexType = PHY_FLOAT;
            mesh_view = std::make_unique<btTriangleIndexVertexArray>();
            mesh_view->addIndexedMesh(part, PHY_INTEGER);
            return std::make_unique<btBvhTriangleMeshShape>(mesh_view.get(), true);
        }
    }
    return nullptr;
}

// Goes to the right of a pose, so the offset turns with the collider: centre (0, 1, 0) at y scale
// 2 lies 2 units along the collider's own y axis.
btTransform center_offset(const Collider& c) {
    return btTransform(btQuaternion::getIdentity(), bt(Vec3::scale(c.center, c.transform().world_scale())));
}
}  // namespace

// Makes the world on first use. One left from an earlier engine does not pass current_or_null(),
// so a fresh one takes its place.
PhysicsWorld& PhysicsWorld::current() {
    if (auto* w = current_or_null()) return *w;
    Engine* engine = Engine::current_or_null();
    if (!engine) throw std::logic_error("the physics needs a running engine");
    auto world = std::make_shared<PhysicsWorld>();
    active_world = world.get();
    active_engine = engine;
    active_owner = world;
    // The engine keeps the world alive through its system and frees it when it ends.
    engine->add_system(SystemPhase::AfterFixedStep,
                       [world] { world->step(static_cast<float>(Time::fixed_delta_time())); });
    return *world;
}

PhysicsWorld* PhysicsWorld::current_or_null() {
    Engine* engine = Engine::current_or_null();
    if (!engine || engine != active_engine || active_owner.expired()) return nullptr;
    return active_world;
}

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) { bullet_->world.setGravity(bt(gravity_)); }

PhysicsWorld::~PhysicsWorld() {
    // Bodies still listed lose their link first, so take_down() finds no velocities to save for
    // them.
    for (RigidBody* b : bodies_) b->body_ = nullptr;
    take_down();
}

void PhysicsWorld::set_gravity(Vec3 g) {
    gravity_ = g;
    bullet_->world.setGravity(bt(g));
    for (auto& e : bullet_->entries)
        if (e->body && e->body->use_gravity) static_cast<btRigidBody*>(e->object.get())->setGravity(bt(g));
}

void PhysicsWorld::add(Collider& c) {
    // Orders the trigger pairs. A collider that joins again gets a new serial; its old pairs went
    // in remove().
    c.serial_ = next_serial_++;
    colliders_.push_back(&c);
    structure_changed();
}

void PhysicsWorld::remove(Collider& c) {
    std::erase(colliders_, &c);
    // Its pairs go without an exit call, so the next report does not compare against a collider
    // that has left. Erasing keeps the rest sorted, as the binary search needs.
    std::erase_if(inside_, [&](auto& pair) { return pair.first == &c || pair.second == &c; });
    structure_changed();
}

void PhysicsWorld::add(RigidBody& b) {
    bodies_.push_back(&b);
    structure_changed();
}

void PhysicsWorld::remove(RigidBody& b) {
    std::erase(bodies_, &b);
    structure_changed();
    // take_down() visits listed bodies only, and this one has just left the list, so its link is
    // cleared here.
    b.body_ = nullptr;
}

void PhysicsWorld::add(FixedJoint& j) {
    joints_.push_back(&j);
    structure_changed();
}

void PhysicsWorld::remove(FixedJoint& j) {
    std::erase(joints_, &j);
    structure_changed();
}

// Which objects exist changed: everything is built again before the next step or ray, in the
// order the components joined, so the same scene always builds the same Bullet world.
void PhysicsWorld::structure_changed() {
    // Done at once and not at the next build, so that no entry keeps pointing to a component that
    // has just left.
    take_down();
    built_ = false;
}

// Empties the Bullet world but keeps the component lists. Velocities are saved in the bodies, and
// build() gives them back, so a rebuild does not stop what is moving.
void PhysicsWorld::take_down() {
    Bullet& b = *bullet_;
    for (RigidBody* body : bodies_)
        if (body->body_) {
            body->velocity_ = vec(body->body_->getLinearVelocity());
            body->angular_velocity_ = vec(body->body_->getAngularVelocity());
            body->body_ = nullptr;
        }
    // Constraints go before the bodies they refer to.
    for (auto& j : b.joints) b.world.removeConstraint(j.get());
    b.joints.clear();
    // Triggers were not added to the world, so there is nothing to remove for them. For a rigid
    // body this call also does what removeRigidBody does.
    for (auto& e : b.entries)
        if (!e->trigger) b.world.removeCollisionObject(e->object.get());
    b.entries.clear();
}

// Bodies come first, then lone colliders and triggers, and joints last, since a joint needs the
// btRigidBody of both its ends.
void PhysicsWorld::build() {
    Bullet& b = *bullet_;
    built_ = true;
    for (RigidBody* body : bodies_) {
        auto e = std::make_unique<Entry>();
        e->body = body;
        e->owner = &body->object();
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform body_pose = pose_of(body->transform());
        for (Collider* c : colliders_) {
            // Triggers get an entry of their own below, even when they belong to a body.
            if (c->is_trigger() || c->attached_rigidbody() != body) continue;
            if (c->is_mesh()) {
                Log::warning("A mesh collider on a moving body is left out: " + c->object().path());
                continue;
            }
            auto child = shape_of(*c, e->mesh_points, e->mesh_view);
            child->setMargin(0.01f);
            // The child's pose as seen from the body: with the body at x = 5 and the collider at x
            // = 7, both unturned, the child sits at x = 2.
            compound->addChildShape(body_pose.inverse() * pose_of(c->transform()) * center_offset(*c), child.get());
            e->colliders.push_back(c);
            e->child_shapes.push_back(std::move(child));
        }
        // Bullet takes mass 0 as immovable. That is wanted for kinematic bodies only, so others
        // get at least 1e-4.
        const float mass = body->is_kinematic ? 0 : std::max(body->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        // Without children there is no volume to work from; the inertia stays 0, which Bullet
        // treats as no turning under torque.
        if (mass > 0 && compound->getNumChildShapes() > 0) compound->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_startWorldTransform = body_pose;
        // A Bullet object has one friction value, so the first collider's stands for the whole
        // body.
        info.m_friction = e->colliders.empty() ? 0.6f : e->colliders.front()->friction;
        info.m_linearDamping = body->linear_damping;
        info.m_angularDamping = body->angular_damping;
        auto rigid = std::make_unique<btRigidBody>(info);
        // A sleeping body would ignore a velocity set on it until something woke it.
        rigid->setActivationState(DISABLE_DEACTIVATION);
        rigid->setAngularFactor(bt(body->angular_factor));
        if (body->is_kinematic) rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // The entry lives on the heap, so this address stays good when the unique_ptr moves into
        // the list.
        rigid->setUserPointer(e.get());
        b.world.addRigidBody(rigid.get());
        // After joining: joining gives every body the world's gravity.
        if (!body->use_gravity) rigid->setGravity(btVector3(0, 0, 0));
        rigid->setLinearVelocity(bt(body->velocity_));
        rigid->setAngularVelocity(bt(body->angular_velocity_));
        body->body_ = rigid.get();
        // Marks the pose as already exchanged, so the next push_poses() leaves it alone unless the
        // scene moves the object.
        e->written = body_pose;
        e->shape = std::move(compound);
        e->object = std::move(rigid);
        b.entries.push_back(std::move(e));
    }
    for (Collider* c : colliders_) {
        // Already part of its body's compound shape.
        if (!c->is_trigger() && c->attached_rigidbody()) continue;
        auto e = std::make_unique<Entry>();
        e->owner = &c->object();
        e->trigger = c->is_trigger();
        e->colliders.push_back(c);
        e->shape = shape_of(*c, e->mesh_points, e->mesh_view);
        if (!e->shape) {
            Log::warning("A collider without a shape is left out: " + c->object().path());
            continue;
        }
        e->object = std::make_unique<btCollisionObject>();
        e->object->setCollisionShape(e->shape.get());
        e->object->setFriction(c->friction);
        // There is no compound here to hold the centre offset, so it goes into the object's own
        // pose.
        e->written = pose_of(c->transform()) * center_offset(*c);
        e->object->setWorldTransform(e->written);
        e->object->setUserPointer(e.get());
        // Triggers stay out of the world: they ask it what overlaps them after each step.
        if (!e->trigger)
            b.world.addCollisionObject(e->object.get(), btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        b.entries.push_back(std::move(e));
    }
    for (FixedJoint* j : joints_) {
        RigidBody* own = j->get_component<RigidBody>();
        RigidBody* other = j->connected_body.get();
        // A joint with an end missing is passed over and gets another chance at the next build.
        if (!own || !other || !own->body_ || !other->body_) continue;
        // Own pose as seen from the other body: own at x = 3 and other at x = 1, both unturned,
        // give x = 2. Both joint frames then coincide, so the joint starts without a pull. The
        // poses are those at this build.
        const btTransform in_other = other->body_->getWorldTransform().inverse() * own->body_->getWorldTransform();
        auto joint = std::make_unique<btFixedConstraint>(*own->body_, *other->body_, btTransform::getIdentity(), in_other);
        // True turns off collisions between the two linked bodies.
        b.world.addConstraint(joint.get(), true);
        b.joints.push_back(std::move(joint));
    }
}

void PhysicsWorld::push_poses() {
    for (auto& e : bullet_->entries) {
        // Triggers are placed in report_triggers(), just before they are tested.
        if (e->trigger) continue;
        btTransform now = pose_of(e->owner->transform());
        if (!e->body) now = now * center_offset(*e->colliders.front());
        // Objects the scene has not moved are skipped, so Bullet's own pose is not overwritten by
        // a rounded copy of itself.
        if (near(now, e->written)) continue;
        e->written = now;
        e->object->setWorldTransform(now);
        // Bullet keeps a second pose for interpolation, which has to jump along with the first.
        if (e->body) e->body->body_->setInterpolationWorldTransform(now);
        // Rays pick candidates by bounding box; with the old box, a ray cast before the next step
        // could miss the moved object.
        bullet_->world.updateSingleAabb(e->object.get());
    }
}

void PhysicsWorld::pull_poses() {
    for (auto& e : bullet_->entries) {
        // The scene moves kinematic bodies and Bullet does not, so nothing comes back from them.
        if (!e->body || e->body->is_kinematic) continue;
        const btTransform& pose = e->object->getWorldTransform();
        Transform& t = e->owner->transform();
        t.set_world_position(vec(pose.getOrigin()));
        t.set_world_rotation(quat(pose.getRotation()));
        // Read back from the Transform and not taken from Bullet, so rounding on the way through
        // it does not look like a move by the scene.
        e->written = pose_of(t);
    }
}

// The order matters: triggers are tested last, against the poses this step has produced.
void PhysicsWorld::step(float dt) {
    prepare();
    push_poses();
    // With 0 substeps Bullet advances once by exactly dt and does not gather time on a clock of
    // its own.
    bullet_->world.stepSimulation(dt, 0, dt);
    pull_poses();
    report_triggers();
}

// Gathers the present (trigger, other collider) pairs and compares them with those of the last
// report in inside_. Since triggers are not in the Bullet world, two triggers do not notice each
// other.
void PhysicsWorld::report_triggers() {
    std::vector<std::pair<Collider*, Collider*>> now;
    for (auto& e : bullet_->entries) {
        if (!e->trigger) continue;
        Collider* trigger = e->colliders.front();
        e->object->setWorldTransform(pose_of(trigger->transform()) * center_offset(*trigger));
        struct Collector : btCollisionWorld::ContactResultCallback {
            const btCollisionObject* self;
            RigidBody* own_body;
            std::vector<Collider*> found;
            btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int index_a,
                                     const btCollisionObjectWrapper* b, int, int index_b) override {
                // Bullet may pass the two objects in either order.
                const bool a_is_self = a->getCollisionObject() == self;
                const btCollisionObject* other = a_is_self ? b->getCollisionObject() : a->getCollisionObject();
                const int index = a_is_self ? index_b : index_a;
                // A positive distance means close but not touching.
                if (point.getDistance() > 0) return 0;
                auto* entry = static_cast<Entry*>(other->getUserPointer());
                // A trigger ignores the colliders of its own body. The test for null is needed
                // because static entries have a null body too: without it, a trigger on no body
                // would ignore all of them.
                if (!entry || entry->colliders.empty() || (own_body && entry->body == own_body)) return 0;
                // For a body the index is the compound child. A static mesh may give a triangle
                // number instead, and an index beyond the list falls back to the single collider
                // at 0.
                Collider* c = entry->colliders[index >= 0 && static_cast<std::size_t>(index) < entry->colliders.size()
                                                   ? static_cast<std::size_t>(index)
                                                   : 0];
                // One collider can touch at several points but counts once.
                if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
                return 0;
            }
        } collector;
        collector.self = e->object.get();
        collector.own_body = trigger->attached_rigidbody();
        bullet_->world.contactTest(e->object.get(), collector);
        for (Collider* c : collector.found) now.emplace_back(trigger, c);
    }
    // Serials follow the order of joining, so the order of the calls does not depend on memory
    // addresses.
    auto by_serial = [](const std::pair<Collider*, Collider*>& x, const std::pair<Collider*, Collider*>& y) {
        return std::pair(x.first->serial(), x.second->serial()) < std::pair(y.first->serial(), y.second->serial());
    };
    std::sort(now.begin(), now.end(), by_serial);
    auto tell = [](Collider& trigger, Collider& other, void (TriggerHandler::*hook)(Collider&)) {
        auto deliver = [&](SceneObject& to, Collider& about) {
            for (Component* c : to.components())
                if (auto* h = dynamic_cast<TriggerHandler*>(c); h && c->is_active_and_enabled()) (h->*hook)(about);
        };
        deliver(trigger.object(), other);
        // When both colliders sit on one object, its handlers hear of the pair once.
        if (&other.object() != &trigger.object()) deliver(other.object(), trigger);
    };
    // Both lists are copies: a hook that removes a collider changes inside_, not the vectors being
    // walked here.
    const auto previous = inside_;
    inside_ = now;
    // Exits are told before enters and stays: going from pairs {A, B} to {B, C} gives exit A, then
    // stay B and enter C in serial order.
    for (auto& pair : previous)
        if (!std::binary_search(now.begin(), now.end(), pair, by_serial))
            tell(*pair.first, *pair.second, &TriggerHandler::on_trigger_exit);
    for (auto& pair : now)
        tell(*pair.first, *pair.second,
             std::binary_search(previous.begin(), previous.end(), pair, by_serial) ? &TriggerHandler::on_trigger_stay
                                                                                    : &TriggerHandler::on_trigger_enter);
}

namespace {
// Only bodies on the asked layers, and not the ignored one.
template <class Entry>
bool ray_may_hit(btBroadphaseProxy* proxy, unsigned mask, const RigidBody* ignore) {
    // For a body, the layer is that of the body's object, not of the collider hit. Layer 3 tests
    // bit 8 of the mask; & 31 keeps the shift within the 32 bits.
    auto* e = static_cast<Entry*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    return e && (!ignore || e->body != ignore) && (mask & (1u << (e->owner->layer() & 31))) != 0;
}
}  // namespace

// The meaning of part depends on the object: the compound child for a body, the triangle for a
// static mesh, -1 for a single convex shape.
std::optional<RaycastHit> PhysicsWorld::make_hit(const btCollisionObject& object, int part, Vec3 point, Vec3 normal,
                                                 float distance) {
    auto* e = static_cast<Entry*>(object.getUserPointer());
    if (!e || e->colliders.empty()) return std::nullopt;
    RaycastHit hit;
    const bool compound = e->body != nullptr;
    const std::size_t index =
        compound && part >= 0 && static_cast<std::size_t>(part) < e->colliders.size() ? static_cast<std::size_t>(part) : 0;
    hit.collider = e->colliders[index];
    hit.object = &hit.collider->object();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    if (hit.collider->is_mesh() && part >= 0) {
        // Undoing the object's transform also undoes its scale, so the unscaled centre is what has
        // to be taken off to reach the mesh's own space.
        const Vec3 local = hit.object->transform().inverse_transform_point(hit.point) - hit.collider->center;
        const Mesh& mesh = *hit.collider->shape().mesh;
        hit.texture_coord = mesh.uv_at(part, local);
        hit.lightmap_coord = mesh.uv2_at(part, local);
    }
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float max_distance, unsigned layer_mask,
                                                const RigidBody* ignore) {
    const float length = direction.length();
    // A zero direction has no length to divide by below.
    if (length == 0 || max_distance <= 0) return std::nullopt;
    prepare();
    push_poses();
    // The direction need not have length 1: (0, 0, 2) with a reach of 10 is scaled by 5 and ends
    // 10 units ahead.
    const btVector3 from = bt(origin), to = bt(origin + direction * (max_distance / length));
    struct Nearest : btCollisionWorld::ClosestRayResultCallback {
        Nearest(const btVector3& a, const btVector3& b, unsigned mask, const RigidBody* ignore)
            : ClosestRayResultCallback(a, b), mask(mask), ignore(ignore) {}
        unsigned mask;
        const RigidBody* ignore;
        int part = -1;
        bool needsCollision(btBroadphaseProxy* proxy) const override { return ray_may_hit<Entry>(proxy, mask, ignore); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
            // Recorded before the base class call, which lowers m_closestHitFraction to this hit.
            // For compounds Bullet puts the child index in m_triangleIndex; a hit without shape
            // info resets part, so a farther hit's number does not stick.
            if (result.m_hitFraction <= m_closestHitFraction && result.m_localShapeInfo)
                part = result.m_localShapeInfo->m_triangleIndex;
            else if (result.m_hitFraction <= m_closestHitFraction)
                part = -1;
            return ClosestRayResultCallback::addSingleResult(result, normal_in_world);
        }
    } nearest(from, to, layer_mask, ignore);
    // Bullet's default test against convex shapes is approximate: a ray from a body that wobbles by
    // a hundred-thousandth met a far wall up to a twentieth of a unit off, which made a resting
    // sensor's reading and drawn ray flicker.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    bullet_->world.rayTest(from, to, nearest);
    if (!nearest.hasHit()) return std::nullopt;
    // The fraction runs along the whole ray: 0.25 with a reach of 40 is a distance of 10.
    return make_hit(*nearest.m_collisionObject, nearest.part, vec(nearest.m_hitPointWorld),
                    vec(nearest.m_hitNormalWorld.normalized()), nearest.m_closestHitFraction * max_distance);
}

std::vector<RaycastHit> PhysicsWorld::raycast_all(Vec3 origin, Vec3 direction, float max_distance, unsigned layer_mask) {
    std::vector<RaycastHit> hits;
    const float length = direction.length();
    if (length == 0 || max_distance <= 0) return hits;
    prepare();
    push_poses();
    const btVector3 from = bt(origin), to = bt(origin + direction * (max_distance / length));
    struct Every : btCollisionWorld::RayResultCallback {
        Every(unsigned mask, const btVector3& a, const btVector3& b) : mask(mask), from(a), to(b) {}
        unsigned mask;
        btVector3 from, to;
        std::vector<std::tuple<const btCollisionObject*, int, btVector3, btScalar>> found;
        bool needsCollision(btBroadphaseProxy* proxy) const override { return ray_may_hit<Entry>(proxy, mask, nullptr); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
            m_collisionObject = result.m_collisionObject;
            // Some shapes report the normal in the object's own axes; it is turned to the world's
            // here.
            btVector3 normal = normal_in_world ? result.m_hitNormalLocal
                                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            found.emplace_back(result.m_collisionObject, result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1,
                               normal, result.m_hitFraction);
            // Returning the unchanged fraction keeps the ray at full length, so Bullet goes on to
            // report surfaces behind this one.
            return m_closestHitFraction;
        }
    } every(layer_mask, from, to);
    every.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    bullet_->world.rayTest(from, to, every);
    for (const auto& [object, part, normal, fraction] : every.found)
        if (auto hit = make_hit(*object, part, vec(from.lerp(to, fraction)), vec(normal.normalized()), fraction * max_distance))
            hits.push_back(*hit);
    // Bullet reports hits in no order of distance, and the pass below relies on the nearest coming
    // first.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // A ray along the edge between two triangles meets the mesh twice: each collider once, nearest.
    std::vector<RaycastHit> unique;
    // Compared by collider and not by object, so a body with several colliders can appear more
    // than once.
    for (const RaycastHit& h : hits)
        if (std::none_of(unique.begin(), unique.end(), [&](const RaycastHit& u) { return u.collider == h.collider; }))
            unique.push_back(h);
    return unique;
}

}  // namespace engine::world
