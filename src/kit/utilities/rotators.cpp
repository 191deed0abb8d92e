/*
 * Turns objects by rewriting their rotation: to match the main camera, to follow a world axis, or
 * to spin steadily. `Billboard` sends its three engine ticks through `ActualizeIn`, which acts on
 * the chosen one at most; the other two components work in `Tick`.
 */
#include "kit/utilities/rotators.hpp"

#include "engine/render/camera.hpp"

namespace kit {

EnumNames<UpdateType> NamesOf(UpdateType) {
    using enum UpdateType;
    return {{"Normal", Normal}, {"Late", Late}, {"Fixed", Fixed}, {"Manual", Manual}};
}

void Billboard::Describe(Class<Billboard>& type) {
    type.Field("_direction", &Billboard::_direction);
    type.Field("_actualizeInUpdate", &Billboard::_actualizeInUpdate);
    type.Field("_updateType", &Billboard::_updateType);
    type.Action("Actualize", &Billboard::Actualize);
}

void Billboard::Actualize() {
    const auto camera = Camera::main();
    if (!camera) return;
    // Takes the camera's rotation and not its position, so billboards with the same direction end
    // up parallel.
    const Quat view = camera->transform().rotation();
    transform().SetRotation(RotationFacing(view * _direction, view * Axis::up));
}

void Billboard::ActualizeIn(UpdateType moment) {
    // No tick passes `Manual`, so with that setting only a direct `Actualize` turns the object.
    if (_actualizeInUpdate && _updateType == moment) Actualize();
}

void AlignToAxis::Describe(Class<AlignToAxis>& type) {
    type.Field("alignmentAxis", &AlignToAxis::alignmentAxis);
}

void AlignToAxis::Tick() {
    // Normalizing keeps rounding errors from building up, since each tick starts from the last
    // result.
    transform().SetRotation(
        glm::normalize(ShortestTurn(transform().up(), alignmentAxis) * transform().rotation()));
}

void SimpleRotator::Describe(Class<SimpleRotator>& type) {
    type.Field("_target", &SimpleRotator::_target);
    type.Field("_rotateSpeed", &SimpleRotator::_rotateSpeed);
    type.Field("_rotateAxis", &SimpleRotator::_rotateAxis);
    type.Field("_unscaledTime", &SimpleRotator::_unscaledTime);
}

void SimpleRotator::Tick() {
    Transform& target = _target ? *_target : transform();
    const float seconds = _unscaledTime ? Time::realDeltaTime() : Time::deltaTime();
    // An axis of (0, 90, 0) at speed 2 turns 90 degrees in 0.5 s.
    const Quat turn = Euler(_rotateAxis * seconds * _rotateSpeed.Value());
    target.SetLocalRotation(glm::normalize(target.localRotation() * turn));
}

}  // namespace kit
