/*
 * Writes animator parameters picked in scene data. Calls without an argument go through the
 * applier's own `linker`, the others through the linker or animator they are given, and all end in
 * the overloads that take an `Animator`. The random variant holds a pool of appliers and uses only
 * their bool calls, remembering the one it switched on so that `Revert` can switch off the same
 * one.
 */
#include "kit/animations/animation_applier.hpp"

#include <stdexcept>
#include <utility>

#include "engine/animation/animator.hpp"

namespace kit {

void AnimationApplier::Describe(Class<AnimationApplier>& type) {
    type.Field("_animation", &AnimationApplier::_animation).Required();
    type.Field("_getLinkerFromParent", &AnimationApplier::_getLinkerFromParent);
    type.Field("_linker", &AnimationApplier::_linker);
    type.Field("_bool", &AnimationApplier::_bool);
    type.Field("_int", &AnimationApplier::_int);
    type.Field("_float", &AnimationApplier::_float);
    type.Field("_trigger", &AnimationApplier::_trigger);
    type.Field("_applyIntValue", &AnimationApplier::_applyIntValue);
    type.Field("_applyBoolValue", &AnimationApplier::_applyBoolValue);
    type.Field("_applyFloatValue", &AnimationApplier::_applyFloatValue);
    type.Action<void (AnimationApplier::*)()>("Apply", &AnimationApplier::Apply);
}

AnimatorLinker& AnimationApplier::linker() const {
    // The search runs once and its result is kept, so a later change of parent or of `_linker` has
    // no effect while `_found` is set.
    if (_found) return *_found;
    _found = _getLinkerFromParent ? FindAbove<AnimatorLinker>(Inactive::Include) : _linker;
    if (!_found) throw std::logic_error(label() + " finds no animator linker");
    return *_found;
}

void AnimationApplier::Apply(const AnimatorLinker& through) {
    // The first flag that is set wins. `_trigger` starts out true, so it must be cleared in scene
    // data before an int or a bool gets its turn.
    if (_float)
        ApplyFloat(through, _applyFloatValue);
    else if (_trigger)
        ApplyAsTrigger(through);
    else if (_int)
        ApplyInt(through, _applyIntValue);
    else if (_bool)
        ApplyBool(through, _applyBoolValue);
}

void AnimationApplier::RevertBool(const AnimatorLinker& through) {
    // Looks at `_bool` alone: with `_applyBoolValue` true it sets false, and the other way round.
    // For other kinds nothing happens.
    if (_bool) ApplyBool(through, !_applyBoolValue);
}

void AnimationApplier::ApplyFloat(Animator& animator, float value) {
    animator.SetFloat(_animation, value);
}

void AnimationApplier::ApplyInt(Animator& animator, int value) {
    animator.SetInteger(_animation, value);
}

void AnimationApplier::ApplyBool(Animator& animator, bool value) {
    animator.SetBool(_animation, value);
}

void AnimationApplier::ApplyAsTrigger(Animator& animator) {
    animator.SetTrigger(_animation);
}

void AnimationApplier::ResetRootMotion() {
    // Ends an easing that is still running, so that two do not pull at the same transform.
    tween::Kill(this);
    Animator& animator = linker().animator();
    // Switched off before the easing starts, or root motion would go on moving the object that the
    // tweens bring back to zero.
    animator.usesRootMotion = false;
    tween::LocalMove(animator.transform(), Vec3(0), 0.1f).SetId(this);
    tween::LocalRotate(animator.transform(), Vec3(0), 0.35f).SetId(this);
}

void AnimationApplier::SetRootMotion() {
    // Both tweens carry this object as their id, so one call ends them together. `usesRootMotion`
    // keeps its value.
    tween::Kill(this);
}

void RandomBoolAnimationApplier::Describe(Class<RandomBoolAnimationApplier>& type) {
    type.Field("_animations", &RandomBoolAnimationApplier::_animations).Required();
}

void RandomBoolAnimationApplier::Apply() {
    if (_animationApplier) return;
    _animationApplier = GetAnimation();
    _animationApplier->ApplyBool(true);
}

void RandomBoolAnimationApplier::Apply(const AnimatorLinker& through) {
    // One animation at a time: while one is on, further calls neither pick another nor use up the
    // pool.
    if (_animationApplier) return;
    _animationApplier = GetAnimation();
    _animationApplier->ApplyBool(through, true);
}

void RandomBoolAnimationApplier::Revert() {
    // The exchange clears the memory first, so a second `Revert` does nothing and `Apply` is free
    // again. It writes through the applier's own linker; an animation applied through a given
    // linker needs the other overload with that same linker.
    if (const auto applied = std::exchange(_animationApplier, nullptr)) applied->ApplyBool(false);
}

void RandomBoolAnimationApplier::Revert(const AnimatorLinker& through) {
    if (const auto applied = std::exchange(_animationApplier, nullptr)) applied->ApplyBool(through, false);
}

Ref<AnimationApplier> RandomBoolAnimationApplier::GetAnimation() {
    // A new round starts when the pool is used up: with three animations, the fourth pick refills
    // it. That pick may repeat the third, since the refill holds all of them again.
    if (_animationsPool.empty()) _animationsPool = _animations;
    const int index = Random::Range(0, static_cast<int>(_animationsPool.size()));
    const auto picked = _animationsPool.at(index);
    // Taking the pick out of the pool is what prevents a repeat within the round.
    _animationsPool.erase(_animationsPool.begin() + index);
    return picked;
}

}  // namespace kit
