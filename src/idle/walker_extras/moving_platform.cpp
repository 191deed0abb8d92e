/*
 * Moves a platform from waypoint to waypoint in physics steps, and shifts the bodies in its area
 * by the same step. While it waits, neither moves.
 */
#include "idle/walker_extras/moving_platform.hpp"

namespace idle {

void MovingPlatform::Describe(Class<MovingPlatform>& type) {
    type.Field("_waypoints", &MovingPlatform::_waypoints).Required();
    type.Field("_speed", &MovingPlatform::_speed).Range(0);
    type.Field("_waitTime", &MovingPlatform::_waitTime).Range(0);
}

void MovingPlatform::PhysicsTick() {
    if (_waitLeft > 0) {
        _waitLeft -= Time::physicsStepTime;
        return;
    }
    const Vec3 way = _waypoints[_next]->position() - transform().position();
    const float stride = _speed * Time::physicsStepTime;
    // `way` is measured before `_next` advances, so the last step still ends on the waypoint. At
    // speed 10 and a physics step of 0.02 seconds the stride is 0.2, and a remaining 0.15 is
    // covered in full.
    if (glm::length(way) <= stride) {
        _next = (_next + 1) % _waypoints.size();
        _waitLeft = _waitTime;
    }

    const auto carry = [step = ClampLength(way, stride)](Transform& load) {
        load.SetPosition(load.position() + step);
    };
    carry(transform());
    if (!_area) return;
    for (const auto& body : _area->bodies()) carry(body->transform());
}

}  // namespace idle
