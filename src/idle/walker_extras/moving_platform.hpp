#pragma once

#include "idle/walker_extras/trigger_area.hpp"

namespace idle {

/// Goes round its waypoints, waits at each, and carries the bodies in the `TriggerArea` below it.
/// With a kinematic `RigidBody` on its object it is drawn as smoothly as they are.
class MovingPlatform : public Component {
public:
    static void Describe(Class<MovingPlatform>& type);

private:
    void Starting() override { _area = FindBelow<TriggerArea>(); }
    void PhysicsTick() override;

    std::vector<Ref<Transform>> _waypoints;
    float _speed = 10;
    float _waitTime = 1;

    Ref<TriggerArea> _area;
    std::size_t _next = 0;
    float _waitLeft = 0;
};

}  // namespace idle
