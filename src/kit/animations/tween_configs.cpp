/*
 * Describes sets of tween settings and turns some of them into running tweens. Each `Describe`
 * first takes in the fields of its base, so a force config also offers the duration and the easing
 * of a move. The tween builders combine these stored settings with the target and the values that
 * the caller passes.
 */
#include "kit/animations/tween_configs.hpp"

namespace kit {

void TweenConfig::Describe(Class<TweenConfig>& type) {
    type.Field("duration", &TweenConfig::duration).Range(0);
}

void MoveConfig::Describe(Class<MoveConfig>& type) {
    type.Base<TweenConfig>();
    type.Field("curve", &MoveConfig::curve);
    type.Field("_animationCurve", &MoveConfig::_animationCurve);
    type.Field("_ease", &MoveConfig::_ease);
}

void ForceConfig::Describe(Class<ForceConfig>& type) {
    type.Base<MoveConfig>();
    type.Field("force", &ForceConfig::force);
}

// Works in world space: a target at (1, 0, 0) with a force delta of (2, 0, 0) gives (3, 0, 0).
Vec3 ForceConfig::GetForceDestination(const Ref<Transform>& target, Vec3 direction, float multiplier) const {
    return target->position() + GetForceDelta(direction, multiplier);
}

Tween ForceConfig::GetForce(const Ref<Transform>& target, Vec3 direction, float multiplier) const {
    // The destination is fixed at the time of the call; if something else moves the target later,
    // the end point does not follow.
    return tween::Move(target, GetForceDestination(target, direction, multiplier), duration).SetEase(ease());
}

Tween ScaleConfig::GetTween(Vec3 scale, const Ref<Transform>& target) const {
    return tween::Scale(target, scale, duration).SetEase(ease());
}

void PunchConfig::Describe(Class<PunchConfig>& type) {
    type.Base<TweenConfig>();
    type.Field("punch", &PunchConfig::punch);
    type.Field("vibrato", &PunchConfig::vibrato).Range(0);
    type.Field("elasticity", &PunchConfig::elasticity).Range(0, 1);
}

// Scales the target directly, so it does not blend with other punches; `PunchModel` reads the same
// settings for that.
Tween PunchConfig::GetTween(const Ref<Transform>& target) const {
    return tween::PunchScale(target, punch, duration, vibrato, elasticity);
}

void JumpConfig::Describe(Class<JumpConfig>& type) {
    type.Base<TweenConfig>();
    type.Field("jumpHeight", &JumpConfig::jumpHeight);
}

void SmoothOffsetConfig::Describe(Class<SmoothOffsetConfig>& type) {
    type.Base<TweenConfig>();
    type.Field("curve", &SmoothOffsetConfig::curve);
    type.Field("power", &SmoothOffsetConfig::power);
    type.Field("axis", &SmoothOffsetConfig::axis);
}

// Has no tween base, and so no duration.
void AnimationParameterConfig::Describe(Class<AnimationParameterConfig>& type) {
    type.Field("parameter", &AnimationParameterConfig::parameter).Required();
}

}  // namespace kit
