/*
 * Forwards Play to an AnimationApplier, which is a required field because it is used without a
 * null check.
 */
#include "kit/effects/animation_effect.hpp"

#include "kit/animations/animation_applier.hpp"

namespace kit {

void AnimationEffect::Describe(Class<AnimationEffect>& type) {
    type.Field("_animation", &AnimationEffect::_animation).Required();
    type.Action("Play", &AnimationEffect::Play);
}

void AnimationEffect::Play() {
    _animation->Apply();
}

}  // namespace kit
