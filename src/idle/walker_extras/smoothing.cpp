/*
 * Lets an object trail a target's position or rotation. The base class calls `Follow` once per
 * frame, from `Tick` or `LateTick` depending on `_late`. The subclasses smooth a world-space value
 * of their own and write it to the transform, because an object that is a child of its target is
 * also moved by it between frames. `Enabled` starts that value afresh from the transform.
 */
#include "idle/walker_extras/smoothing.hpp"

namespace idle {

void SmoothFollower::Describe(Class<SmoothFollower>& type) {
    type.Field("_target", &SmoothFollower::_target);
    type.Field("_speed", &SmoothFollower::_speed).Range(0.001);
    type.Field("_late", &SmoothFollower::_late);
}

void SmoothFollower::Tick() {
    if (!_late) Follow();
}

void SmoothFollower::LateTick() {
    if (_late) Follow();
}

EnumNames<SmoothingKind> NamesOf(SmoothingKind) {
    return {{"Lerp", SmoothingKind::Lerp}, {"DampedApproach", SmoothingKind::DampedApproach}};
}

void SmoothPosition::Describe(Class<SmoothPosition>& type) {
    type.Base<SmoothFollower>();
    type.Field("_kind", &SmoothPosition::_kind);
    type.Field("_smoothDampTime", &SmoothPosition::_smoothDampTime).Range(0.001);
    type.Field("_extrapolate", &SmoothPosition::_extrapolate);
    type.Field("_offset", &SmoothPosition::_offset);
}

void SmoothPosition::Enabled() {
    _position = transform().position();
    _velocity = {};
    // Without this, the first `Follow` would measure the goal's velocity from an outdated point.
    _lastGoal = target().PointToWorld(_offset);
}

void SmoothPosition::Follow() {
    const float frame = Time::deltaTime();
    // The frame time is a divisor below, so a frame without duration is skipped.
    if (frame <= 0) return;
    const bool isDamped = _kind == SmoothingKind::DampedApproach;
    Vec3 goal = target().PointToWorld(_offset);
    // The exchange stores the goal before it is moved ahead, so the next velocity measures the
    // target's motion alone. It runs even without `_extrapolate`, which keeps `_lastGoal` current.
    const Vec3 goalVelocity = (goal - std::exchange(_lastGoal, goal)) / frame;
    // With Lerp at speed 20 and frames of 0.02 seconds, the lead is 1/20 - 0.02 = 0.03 seconds, or
    // 0.3 units for a target moving at 10 units per second. On long frames the difference turns
    // negative, and the lead is then 0.
    if (_extrapolate)
        goal += goalVelocity * std::max(0.0f, isDamped ? _smoothDampTime - frame / 2 : 1 / _speed - frame);

    _position = isDamped ? DampedApproach(_position, goal, _velocity, _smoothDampTime,
                                          std::numeric_limits<float>::max(), frame)
                         : Lerp(_position, goal, _speed * frame);
    transform().SetPosition(_position);
}

void SmoothRotation::Follow() {
    // Speed 20 and a frame of 0.1 seconds would give a share of 2; the clamp makes it 1, which
    // lands on the target's rotation instead of turning past it.
    _rotation = glm::slerp(_rotation, target().rotation(), Clamp01(_speed * Time::deltaTime()));
    transform().SetRotation(_rotation);
}

}  // namespace idle
