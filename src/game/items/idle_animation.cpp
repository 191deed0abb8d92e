/*
 * Works out position, angles and scale afresh from the clock on each tick, with position and scale
 * built on the values found at the start. No error adds up over time, but a change made to them
 * elsewhere is overwritten by the next tick.
 */
#include "game/items/idle_animation.hpp"

namespace game {

void IdleAnimation::Describe(Class<IdleAnimation>& type) {
    type.Field("bounceHeight", &IdleAnimation::bounceHeight);
    type.Field("bounceSpeed", &IdleAnimation::bounceSpeed);
    type.Field("squashAmount", &IdleAnimation::squashAmount);
    type.Field("swayAngle", &IdleAnimation::swayAngle);
    type.Field("swaySpeed", &IdleAnimation::swaySpeed);
    type.Field("secondaryBounceFrequency", &IdleAnimation::secondaryBounceFrequency);
}

void IdleAnimation::Starting() {
    _initialPosition = transform().localPosition();
    _initialScale = transform().localScale();
    // A phase from one full turn of the sine; only the main bounce uses it.
    _randomOffset = Random::Range(0.0f, glm::two_pi<float>());
}

void IdleAnimation::Tick() {
    const auto wave = [](float speed, float phase = 0) {
        return static_cast<float>(std::sin(phase + Time::time() * speed));
    };
    const float bounce = bounceHeight * wave(bounceSpeed, _randomOffset);
    const float ripple = bounceHeight * wave(bounceSpeed * secondaryBounceFrequency) * 0.2f;
    const float width = 1 + std::abs(bounce) * 0.1f;
    // With the defaults a bounce of 0.2 gives height 0.94 and width 1.02, and a bounce of -0.2
    // gives height 1.06. The clamp keeps the height between 0.5 and 1.3 for larger settings.
    const float height = 1 + std::clamp(-bounce * squashAmount, -0.5f, 0.3f);

    transform().SetLocalPosition(_initialPosition + Axis::up * (bounce + ripple));
    // The tilt reaches its limit of 5 once the bounce passes 0.5 either way.
    transform().SetLocalAngles({0, swayAngle * wave(swaySpeed), std::clamp(-10 * bounce, -5.0f, 5.0f)});
    transform().SetLocalScale(_initialScale * Vec3(width, height, width));
}

}  // namespace game
