#pragma once

#include "idle/movement/character_movement.hpp"

namespace kit {
class AnimationApplier;
}

namespace idle {

/// Shows how hard a character is being steered, as an animator's speed ratio.
class MovementAnimationModule : public Component {
public:
    static void Describe(Class<MovementAnimationModule>& type);

    bool isEnabled() const { return _isEnabled; }
    /// Mutes or unmutes the ratio. The component itself stays as it is.
    void SetEnabled(bool value);

    /// The speed that counts as a ratio of 1.
    float _maxSpeed = 0;

private:
    void Enabled() override;
    void Starting() override;

    void Attach(Ref<MovementHandler> handler);
    void Detach(Ref<MovementHandler> handler);
    void OnMove(Vec3 input);
    void OnStopMove();

    Ref<AnimationApplier> _animationApplier;
    Ref<CharacterMovement> _characterMovement;
    float _minMoveRatio = 0.16f;

    bool _isEnabled = true;
};

}  // namespace idle
