/*
 * Gives bodies a new up direction by turning them through `StandAlong`. The tunnel and the target
 * alignment do so on every physics step, because their up depends on where the body is; the flip
 * does so once, on entry.
 */
#include "idle/walker_extras/gravity_pieces.hpp"

#include "idle/walker/controller.hpp"
#include "idle/walker/vector_math.hpp"

namespace idle {
namespace {

/// The shortest turn, so that it keeps its bearings.
void StandAlong(Transform& body, Vec3 up) {
    // An `up` without length names no direction, so the body keeps its rotation, as it does
    // exactly on a tunnel's axis.
    if (Normalized(up) != Vec3{}) body.SetRotation(ShortestTurn(body.up(), up) * body.rotation());
}

}  // namespace

void GravityTunnel::PhysicsTick() {
    for (const auto& body : bodies()) {
        const Vec3 position = body->transform().position();
        const Vec3 onAxis =
            VectorMath::ProjectPointOntoLine(transform().position(), transform().forward(), position);
        // Up points from the body to the axis. With the axis along z through the origin, a body at
        // (0, -3, 5) gets (0, 0, 5) - (0, -3, 5) = (0, 3, 0).
        StandAlong(body->transform(), onAxis - position);
    }
}

void GravityTunnel::OnLeave(RigidBody& body) {
    StandAlong(body.transform(), Axis::up);
}

void FlipAtRightAngle::OnEnter(RigidBody& body) {
    if (body.FindOwn<Controller>()) StandAlong(body.transform(), transform().forward());
}

void AlignRigidbodyToTarget::Describe(Class<AlignRigidbodyToTarget>& type) {
    type.Field("_target", &AlignRigidbodyToTarget::_target).Required();
}

void AlignRigidbodyToTarget::PhysicsTick() {
    StandAlong(transform(), transform().position() - _target->position());
}

}  // namespace idle
