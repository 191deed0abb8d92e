#pragma once

#include "idle/walker_extras/trigger_area.hpp"

// A walker falls along its own down axis, so these change its gravity by turning it.
namespace idle {

/// Lets the bodies inside walk all round the wall of a tunnel along its forward axis, and rights them after.
class GravityTunnel : public TriggerArea {
private:
    void PhysicsTick() override;
    void OnLeave(RigidBody& body) override;
};

/// Tips a walker that enters onto the wall: this object's forward axis becomes its up.
class FlipAtRightAngle : public TriggerArea {
private:
    void OnEnter(RigidBody& body) override;
};

/// Keeps the feet of the body on its object toward a target, as on a small planet.
class AlignRigidbodyToTarget : public Component {
public:
    static void Describe(Class<AlignRigidbodyToTarget>& type);

private:
    void PhysicsTick() override;

    Ref<Transform> _target;
};

}  // namespace idle
