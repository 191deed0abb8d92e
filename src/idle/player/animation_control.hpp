#pragma once

#include <optional>

#include "idle/walker/controller.hpp"

namespace kit {
class AnimationApplier;
}

namespace idle {

class TraskMovement;

/// Feeds the player's animator a speed ratio (0 to 1) and a turn ratio (-1 to 1), both smoothed.
class AnimationControl : public Component {
public:
    static void Describe(Class<AnimationControl>& type);

    /// The first on its object or above.
    Ref<Controller> controller() const { return FindAbove<Controller>(); }

    /// Shows this speed ratio, whatever the player does.
    void EnableOverride(float ratio) { _overrideRatio = ratio; }
    void DisableOverride() { _overrideRatio.reset(); }

private:
    void Tick() override;

    Ref<TraskMovement> _movement;
    float _maxSpeed = 5;
    Ref<AnimationApplier> _horizontalSpeedAnimation;
    float _angrularRatioLerpSpeed = 0;
    Ref<AnimationApplier> _angularSpeedAnimation;
    float _smoothingFactor = 40;

    float _currentAngularRatio = 0;
    Vec3 _oldMovementVelocity;
    std::optional<float> _overrideRatio;
};

}  // namespace idle
