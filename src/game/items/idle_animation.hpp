#pragma once

#include "game/prelude.hpp"

namespace game {

/// Bobs, sways and squashes its object, out of step with others like it.
class IdleAnimation : public Component {
public:
    static void Describe(Class<IdleAnimation>& type);

    float bounceHeight = 0.2f;
    float bounceSpeed = 2;
    float squashAmount = 0.3f;
    float swayAngle = 5;
    float swaySpeed = 1;
    float secondaryBounceFrequency = 0.5f;

private:
    void Starting() override;
    void Tick() override;

    Vec3 _initialPosition;
    Vec3 _initialScale;
    float _randomOffset = 0;
};

}  // namespace game
