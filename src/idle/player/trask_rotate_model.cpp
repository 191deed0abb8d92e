/*
 * Keeps the last nonzero input as a destination rotation and eases the model toward it in each
 * tick, pausing while there is no enabled handler or the movement is blocked.
 */
#include "idle/player/trask_rotate_model.hpp"

#include "idle/movement/steering.hpp"
#include "idle/player/trask_movement.hpp"

namespace idle {

void TraskRotateModel::Describe(Class<TraskRotateModel>& type) {
    type.Field("_movement", &TraskRotateModel::_movement).Required();
    type.Field("_rotateModel", &TraskRotateModel::_rotateModel).Required();
}

float TraskRotateModel::GetRotateRatio() const {
    const float side = glm::dot(_rotationDestination * Axis::forward, model().right());
    // For level directions `side` is the sine of the turn that is left: 30 degrees give 0.5 and so
    // 1, while 2 degrees give about 0.035 and so 0.
    return std::abs(side) > 0.05f ? glm::sign(side) : 0;
}

void TraskRotateModel::SetHandler(MovementHandler& movementHandler) {
    _handler = movementHandler;
    _handler->OnMove.Add(this, &TraskRotateModel::Rotate);
}

void TraskRotateModel::Tick() {
    if (!_handler || !_handler->IsEnabled() || _movement->blocker.isBlocked()) return;
    TurnToward(model(), _rotationDestination, angularSpeed().Value());
}

void TraskRotateModel::Destroying() {
    if (_angularSpeedModifier) _angularSpeedModifier->Dispose();
}

ModifiedValue<float>& TraskRotateModel::angularSpeed() {
    // Built at first use, so the configuration's speed is read once, as the base value.
    if (!_angularSpeedModifier) _angularSpeedModifier.emplace(_movement->configuration().angularSpeed);
    return *_angularSpeedModifier;
}

void TraskRotateModel::Rotate(Vec3 move) {
    // A zero input has no heading, so the last destination stays.
    if (move != Vec3{}) _rotationDestination = Facing(move);
}

}  // namespace idle
