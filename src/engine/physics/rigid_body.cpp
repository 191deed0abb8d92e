/*
 * Keeps a body's simulated pose apart from the one shown between steps. BeginStep puts the
 * simulated pose back into the transform, and ShowBetweenSteps records the result and replaces it
 * with a blend. Both compare the transform with what was last shown, which is how a change made by
 * other code is told from their own.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/assets/class.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

RigidPose LocalPose(const Transform& transform) {
    return {transform.localPosition(), transform.localRotation()};
}

void SetLocalPose(Transform& transform, const RigidPose& pose) {
    transform.SetLocalPosition(pose.position);
    transform.SetLocalRotation(pose.rotation);
}

/// One bit to an axis: position first, then rotation.
enum class Freeze : unsigned {};

// The values are octal: the low digit holds the position axes, the next one the rotation axes.
EnumNames<Freeze> NamesOf(Freeze) {
    return {{"PositionX", Freeze{001}}, {"PositionY", Freeze{002}}, {"PositionZ", Freeze{004}},
            {"Position", Freeze{007}},  {"RotationX", Freeze{010}}, {"RotationY", Freeze{020}},
            {"RotationZ", Freeze{040}}, {"Rotation", Freeze{070}}};
}

}  // namespace

void Constraints::Read(const Data& data) {
    unsigned bits = 0;
    for (const Freeze freeze : data.As<std::vector<Freeze>>()) bits |= static_cast<unsigned>(freeze);
    // "PositionY" with "RotationZ" makes octal 042, which sets position[1] and rotation[2].
    for (int axis = 0; axis < 3; ++axis) {
        position[axis] = bits >> axis & 1;
        rotation[axis] = bits >> (axis + 3) & 1;
    }
}

void RigidBody::Describe(Class<RigidBody>& type) {
    type.Field("constraints", &RigidBody::constraints);
    type.Field("hasWeight", &RigidBody::hasWeight);
    type.Field("isMovedByHand", &RigidBody::_isMovedByHand);
    type.Field("friction", &RigidBody::friction).Range(0, 1);
}

void RigidBody::Enabled() {
    _before = _simulated = _shown = LocalPose(transform());
    _isShownBetweenSteps = true;
    physicsWorld().Add(*this);
}

void RigidBody::Disabled() {
    physicsWorld().Remove(*this);
}

void RigidBody::BeginStep() {
    if (_isShownBetweenSteps) {
        // Must come before the simulated pose is put back, which would wipe out what others have
        // set.
        AdoptOutsideChanges();
        SetLocalPose(transform(), _simulated);
        // When several steps run in one frame, the later ones find the simulated pose already in
        // place.
        _isShownBetweenSteps = false;
    }
    _before = LocalPose(transform());
}

void RigidBody::ShowBetweenSteps(float fraction) {
    // After a step the transform holds its result, not an outside change, so _shown is set to
    // match. Without a step, _shown is still the last blend and outside changes stand out against
    // it.
    if (!_isShownBetweenSteps) _shown = _simulated = LocalPose(transform());
    AdoptOutsideChanges();
    _shown.position = Lerp(_before.position, _simulated.position, fraction);
    _shown.rotation = _simulated.rotation;
    // Equal rotations skip the blend, whose rounding could turn a body that is at rest.
    if (_before.rotation != _simulated.rotation)
        _shown.rotation = Lerp(_before.rotation, _simulated.rotation, fraction);
    SetLocalPose(transform(), _shown);
    _isShownBetweenSteps = true;
}

void RigidBody::AdoptOutsideChanges() {
    const RigidPose now = LocalPose(transform());
    if (now.rotation != _shown.rotation) _before.rotation = _simulated.rotation = now.rotation;
    if (now.position != _shown.position) {
        // Both ends of the blend move, or the body would be shown sliding over from its old place.
        _before.position = _simulated.position = now.position;
        _wasTeleported = true;
    }
}

}  // namespace engine
