#pragma once

#include "game/prelude.hpp"

namespace core {
class CompleteModel;
}  // namespace core

namespace kit {
class IHapticService;
class PopSound;
class ThrowSound;
class TweenEffect;
}  // namespace kit

namespace game {

/// Lobs something to a spot, facing it, where it is switched off.
class BaseThrower : public Component, public ISceneModule {
public:
    static void Describe(Class<BaseThrower>& type);

protected:
    Tween Fly(Transform& target, Vec3 targetPosition);

private:
    Vec3 _throwScale;
    float _throwDuration = 0;
    /// The height of the arc.
    float _yOffset = 0;
};

/// A silent throw.
class Thrower : public BaseThrower {
public:
    std::shared_ptr<CompleteModel> Throw(Transform& target, Vec3 targetPosition);
};

/// A throw that is heard and felt.
class ThrowAnimation : public BaseThrower {
public:
    static void Describe(Class<ThrowAnimation>& type);

    std::shared_ptr<TweenEffect> Throw(Transform& target, Vec3 targetPosition);

    Ref<ThrowSound> sound;
    Ref<PopSound> completeSound;
    Ref<IHapticService> haptic;
};

}  // namespace game
