/*
 * Keeps the settings of tweens in assets, apart from the objects they move. TweenConfig holds the
 * duration shared by the whole family, and each derived config adds the values of its own kind of
 * motion. Some configs also build the tween, with the target passed in by the caller, so one asset
 * can serve many objects. ForceConfig and ScaleConfig take their easing from MoveConfig.
 */
#pragma once

#include <string>

#include "engine/math/curve.hpp"
#include "kit/prelude.hpp"

namespace kit {

// Configurations that each describe one tween.

class TweenConfig : public Asset {
public:
    static void Describe(Class<TweenConfig>& type);

    float duration = 0;
};

class MoveConfig : public TweenConfig {
public:
    static void Describe(Class<MoveConfig>& type);

    // The flag is read at each call, and the value that is not chosen is ignored, so both can stay
    // filled in.
    Easing ease() const { return curve ? Easing(_animationCurve) : Easing(_ease); }

    /// Whether the curve is the ease.
    bool curve = false;

private:
    Curve _animationCurve;
    Ease _ease = Ease::OutQuad;
};

/// A push through the world.
class ForceConfig : public MoveConfig {
public:
    static void Describe(Class<ForceConfig>& type);

    // The direction is not normalized, so its length counts: force 2, direction (0, 0, 3) and
    // multiplier 0.5 give (0, 0, 3).
    Vec3 GetForceDelta(Vec3 direction, float multiplier) const { return force * direction * multiplier; }
    Vec3 GetForceDestination(const Ref<Transform>& target, Vec3 direction, float multiplier) const;
    Tween GetForce(const Ref<Transform>& target, Vec3 direction, float multiplier) const;

    float force = 0;
};

class ScaleConfig : public MoveConfig {
public:
    Tween GetTween(Vec3 scale, const Ref<Transform>& target) const;
};

class PunchConfig : public TweenConfig {
public:
    static void Describe(Class<PunchConfig>& type);

    /// Punches the target's scale.
    Tween GetTween(const Ref<Transform>& target) const;

    Vec3 punch{0.1f};
    int vibrato = 2;
    float elasticity = 1;
};

class JumpConfig : public TweenConfig {
public:
    static void Describe(Class<JumpConfig>& type);

    float jumpHeight = 1.5f;
};

class SmoothOffsetConfig : public TweenConfig {
public:
    static void Describe(Class<SmoothOffsetConfig>& type);

    Curve curve;
    float power = 0;
    Vec3 axis;
};

struct ScaleOffsetConfig {};

/// The name of an animator's parameter.
class AnimationParameterConfig : public Asset {
public:
    static void Describe(Class<AnimationParameterConfig>& type);

    std::string parameter;
};

}  // namespace kit
