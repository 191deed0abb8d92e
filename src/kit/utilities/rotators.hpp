#pragma once

#include "core/modifiers/modified_value.hpp"
#include "kit/prelude.hpp"

namespace kit {

enum class UpdateType { Normal, Late, Fixed, Manual };
EnumNames<UpdateType> NamesOf(UpdateType);

/// Takes the main camera's orientation, so that what it shows stays readable.
class Billboard : public Component {
public:
    static void Describe(Class<Billboard>& type);

    /// Turns once, now.
    void Actualize();

private:
    void Tick() override { ActualizeIn(UpdateType::Normal); }
    void LateTick() override { ActualizeIn(UpdateType::Late); }
    void PhysicsTick() override { ActualizeIn(UpdateType::Fixed); }
    void ActualizeIn(UpdateType moment);

    /// Where it looks, in the camera's axes.
    Vec3 _direction{0, 0, 1};
    bool _actualizeInUpdate = false;
    UpdateType _updateType = UpdateType::Normal;
};

/// Keeps its up axis along a direction of the world.
class AlignToAxis : public Component {
public:
    static void Describe(Class<AlignToAxis>& type);

    Vec3 alignmentAxis{0, 1, 0};

private:
    void Tick() override;
};

/// Spins its target, by default its own object, about that one's own axes.
class SimpleRotator : public Component {
public:
    static void Describe(Class<SimpleRotator>& type);

    ModifiedValue<float>& rotateSpeed() { return _rotateSpeed; }

private:
    void Tick() override;
    void Destroying() override { _rotateSpeed.Dispose(); }

    Ref<Transform> _target;
    ModifiedValue<float> _rotateSpeed;
    /// Degrees per second at a speed of 1.
    Vec3 _rotateAxis;
    bool _unscaledTime = false;
};

}  // namespace kit
