#pragma once

#include "idle/prelude.hpp"

namespace idle {

/// Trails behind a target, which is its parent unless another is given.
class SmoothFollower : public Component {
public:
    static void Describe(Class<SmoothFollower>& type);

protected:
    const Transform& target() const { return *(_target ? _target : transform().parent()); }
    virtual void Follow() = 0;

    /// The share of the gap that is closed per second.
    float _speed = 20;

private:
    void Tick() override;
    void LateTick() override;

    Ref<Transform> _target;
    /// Follows after the frame, when the target has made its move.
    bool _late = false;
};

enum class SmoothingKind { Lerp, DampedApproach };
EnumNames<SmoothingKind> NamesOf(SmoothingKind);

class SmoothPosition : public SmoothFollower {
public:
    static void Describe(Class<SmoothPosition>& type);

private:
    void Enabled() override;
    void Follow() override;

    SmoothingKind _kind = SmoothingKind::Lerp;
    float _smoothDampTime = 0.02f;
    /// Aims as far ahead of a moving target as it would otherwise trail behind.
    bool _extrapolate = false;
    /// In the target's axes.
    Vec3 _offset;

    Vec3 _position;
    Vec3 _velocity;
    Vec3 _lastGoal;
};

class SmoothRotation : public SmoothFollower {
private:
    void Enabled() override { _rotation = transform().rotation(); }
    void Follow() override;

    Quat _rotation;
};

}  // namespace idle
