/*
 * Runs one tween at a time for its subclasses, which supply the motion and the way it loops.
 * `_tween` holds what is playing, and requests check it before they start anything.
 */
#include "kit/animations/looping_animation.hpp"

namespace kit {

void LoopingAnimation::Describe(Class<LoopingAnimation>& type) {
    type.Base<AnimationModule>();
    type.Field("_loopOnStart", &LoopingAnimation::_loopOnStart);
    type.Field("_killOnReUse", &LoopingAnimation::_killOnReUse);
    type.Field("_target", &LoopingAnimation::_target).Required();
    type.Action("PunchLoop", &LoopingAnimation::PunchLoop);
}

Tween LoopingAnimation::Punch(const Ref<Transform>& model) {
    if (!_tween.isActive()) _tween = MakePunch(*model).SetLink(this).SetLink(model);
    return _tween;
}

void LoopingAnimation::PunchLoop() {
    if (_killOnReUse) _tween.Kill();
    if (!_tween.isActive()) Loop();
}

void LoopingAnimation::StopWith(Tween rest) {
    _tween.Kill();
    // Kept in `_tween`, so a punch asked for meanwhile returns this tween instead of starting its
    // own.
    _tween = rest.SetLink(this);
}

void LoopingAnimation::Enabled() {
    if (_loopOnStart)
        tween::Delay(_startDelay, {this, &LoopingAnimation::PunchLoop}).SetId(this).SetLink(this);
}

void LoopingAnimation::Disabled() {
    // Stops a start delay that is still waiting: `_tween` does not hold it, so it is found by its
    // id.
    tween::Kill(this);
    _tween.Kill();
    if (_target) _target->SetLocalScale(1);
}

}  // namespace kit
