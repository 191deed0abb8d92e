/*
 * Mirrors colliders as hulls and carries motion between bodies and those hulls. Changes are not
 * applied as they happen: colliders are marked, or their transform's revision moves on, and
 * Synchronize refreshes them before a step or a cast. In a step, Drive hands velocities to the
 * hulls, the simulation moves them, and Follow takes the result back to the transforms. Entries
 * own the hulls; a body's entry merely points at the one that gives it shape.
 */
#include "engine/physics/physics_world.hpp"

#include "engine/assets/assets.hpp"
#include "engine/physics/contact_reporter.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/way_out.hpp"
#include "engine/scene/scene.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr float step = Time::physicsStepTime;

// The first enabled solid collider in component order wins. The body's other colliders become
// steered hulls that follow the transform.
bool GivesShapeTo(const RigidBody& body, const Collider& collider) {
    if (body.isMovedByHand()) return false;
    for (const Component& component : body.sceneObject().components()) {
        const auto* own = dynamic_cast<const Collider*>(&component);
        if (own && own->enabled() && !own->isTrigger()) return own == &collider;
    }
    return false;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : _contacts(std::make_unique<ContactReporter>()), _simulation(std::make_unique<Simulation>()) {}

PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::settings() {
    // Looked up once and then kept; without such an asset the defaults of the service stand in.
    if (!_settings) _settings = assets().Find<PhysicsSettings>("Settings/Physics");
    if (!_settings) _settings = Service<PhysicsSettings>();
    return *_settings;
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back({&collider});
    MarkColliders(collider.sceneObject());
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto entry = std::ranges::find(_colliders, &collider, &Entry::collider);
    // The hull must leave the simulation before erasing the entry destroys it.
    Release(*entry);
    _colliders.erase(entry);
    // With this one gone, another collider of the object may have to give the body its shape.
    MarkColliders(collider.sceneObject());
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back({&body});
    MarkColliders(body.sceneObject());
}

void PhysicsWorld::Remove(RigidBody& body) {
    _bodies.erase(std::ranges::find(_bodies, &body, &BodyEntry::body));
    MarkColliders(body.sceneObject());
}

/// Their part in a body may have changed.
void PhysicsWorld::MarkColliders(SceneObject& root) {
    for (const auto& collider : root.FindAllBelow<Collider>()) collider->_changed = true;
}

void PhysicsWorld::CatchUp() {
    auto& clock = Service<Clock>();
    while (clock.TakeFixedStep()) {
        // This comes before the tick, so that the tick sees simulated poses and not the blended
        // ones of the last frame.
        for (const BodyEntry& entry : _bodies) entry.body->BeginStep();
        scene().Run(Phase::PhysicsTick);
        Step();
    }
    // Runs even when no step was due. A quarter of a step left on the clock gives 0.25, a quarter
    // of the way from the pose before the last step to the one after it.
    for (const BodyEntry& entry : _bodies)
        entry.body->ShowBetweenSteps(static_cast<float>(clock.unsimulated) / step);
}

Simulation& PhysicsWorld::Synchronize() {
    for (Entry& entry : _colliders) {
        const Collider& collider = *entry.collider;
        // A new layer sets no mark on the collider, so it is compared here. A collider without a
        // hull takes its layer when it gets one.
        const bool changedLayer = entry.hull && entry.hull->layer != collider.sceneObject().layer();
        if (collider._changed || changedLayer || entry.revision != collider.transform().revision())
            Refresh(entry);
    }
    return *_simulation;
}

Hull* PhysicsWorld::HullOf(const Collider& collider) const {
    const auto entry = std::ranges::find(_colliders, &collider, &Entry::collider);
    return entry == _colliders.end() ? nullptr : entry->hull.get();
}

void PhysicsWorld::Step() {
    Synchronize();
    for (BodyEntry& entry : _bodies) Drive(entry);
    _simulation->Step(step);
    for (const BodyEntry& entry : _bodies) Follow(entry);
    // Cleared after the simulation has run, so that Drive and the step still see which hulls are
    // fresh.
    for (const Entry& entry : _colliders)
        if (entry.hull) entry.hull->isFresh = false;
    // Last, when transforms hold the result and no loop over the entries is running that a
    // listener could upset by removing a collider.
    _contacts->Report(*_simulation);
}

void PhysicsWorld::Refresh(Entry& entry) {
    Collider& collider = *entry.collider;
    collider._changed = false;
    entry.revision = collider.transform().revision();

    const RigidBody* body = collider.attachedBody().get();
    Hull::Build build{.shape = collider.worldShape(), .isTrigger = collider.isTrigger()};
    if (body || collider.isSteered()) build.role = Hull::Role::Steered;
    if (body && GivesShapeTo(*body, collider)) build.role = Hull::Role::Dynamic;

    // A hull's build is constant, so another shape, role or trigger setting takes a new hull.
    if (entry.hull && !entry.hull->build.Matches(build)) Release(entry);
    if (build.shape.isEmpty()) return;
    if (!entry.hull) {
        entry.hull = std::make_unique<Hull>(collider, build);
        // Placed before it is added, so that Bullet enters it in its search tree at the right
        // spot.
        entry.hull->Place(collider.worldPose());
        _simulation->Add(*entry.hull);
    }

    Hull& hull = *entry.hull;
    _simulation->Place(hull, collider.worldPose());
    hull.body = body;
    hull.layer = collider.sceneObject().layer();
    hull.collidesWith = settings().CollisionMask(hull.layer);
    // Follow moves the transforms of dynamic bodies, so a refresh is no sign that someone else
    // did. Drive marks those hulls by _wasTeleported instead.
    if (build.role != Hull::Role::Dynamic) hull.isFresh = true;
    for (BodyEntry& owner : _bodies)
        if (owner.body == body && build.role == Hull::Role::Dynamic) owner.hull = &hull;
}

void PhysicsWorld::Release(Entry& entry) {
    if (!entry.hull) return;
    // The body's entry does not own the hull, and its pointer would dangle after the reset.
    for (BodyEntry& owner : _bodies)
        if (owner.hull == entry.hull.get()) owner.hull = nullptr;
    _simulation->Remove(*entry.hull);
    entry.hull.reset();
}

/// Hands the body's state to its hull.
void PhysicsWorld::Drive(BodyEntry& entry) {
    RigidBody& body = *entry.body;
    if (body.isMovedByHand()) return;
    // Hulls are built without Bullet's gravity, so it is added here. With a step of 0.02 seconds,
    // the default gravity would add 0.196 units per second downwards.
    if (body.hasWeight) body._velocity += settings().gravity * step;
    // Drops the speed along frozen axes, or gravity would go on building it up there unseen.
    body._velocity = body.velocity();
    // A body without a hull still falls and glides: Follow moves it by its velocity alone.
    if (!entry.hull) return;

    Hull& hull = *entry.hull;
    const Vec3 mayTurn(glm::not_(body.constraints.rotation));
    hull.setLinearFactor(ToBullet(Vec3(glm::not_(body.constraints.position))));
    hull.setAngularFactor(ToBullet(mayTurn));
    hull.setLinearVelocity(ToBullet(body._velocity));
    hull.setAngularVelocity(ToBullet(body._angularVelocity * mayTurn));
    hull.setFriction(body.friction);
    // Past the check for a hull, so a teleport without one stays noted until there is a hull to
    // mark.
    hull.isFresh |= std::exchange(body._wasTeleported, false);

    const auto easing = EaseOutOfIntruders(*_simulation, hull, step);
    entry.isEasingOut = easing.has_value();
    if (easing) hull.setLinearVelocity(ToBullet(*easing));
    // The sweep keeps the hull's rotation, so it holds just for bodies that cannot turn. It reads
    // the velocity and linear factor set above.
    if (mayTurn == Vec3{}) _simulation->LookAhead(hull, step);
}

/// Takes the step's result back to the body and its transform.
void PhysicsWorld::Follow(const BodyEntry& entry) {
    RigidBody& body = *entry.body;
    if (body.isMovedByHand()) return;
    Transform& transform = body.transform();

    Vec3 moved = body._velocity * step;
    if (const Hull* hull = entry.hull) {
        // Being eased out leaves no speed behind.
        body._velocity = entry.isEasingOut ? Vec3{} : FromBullet(hull->getLinearVelocity());
        body._angularVelocity = FromBullet(hull->getAngularVelocity());
        const RigidPose pose = hull->pose();
        // A pose from Bullet has been through a matrix, which would disturb the last digits of a
        // rotation that did not change.
        if (body._angularVelocity != Vec3{}) transform.SetRotation(pose.rotation);
        // Measured at the collider's centre, which may lie off the body's origin. The rotation is
        // set first, so the difference also makes up for the swing of that centre about the
        // origin.
        moved = pose.position - hull->collider.worldPose().position;
    }
    if (moved != Vec3{}) transform.SetPosition(transform.position() + moved);
}

}  // namespace engine
