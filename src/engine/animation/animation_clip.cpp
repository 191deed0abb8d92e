/*
 * Declares the fields that a clip is read from and, once they are loaded, samples each bone's
 * track with the clip's duration and looping.
 */
#include "engine/animation/animation_clip.hpp"

#include "engine/assets/class.hpp"

namespace engine {

void AnimationClip::Describe(Class<AnimationClip>& type) {
    type.Field("duration", &AnimationClip::duration).Range(0.01, 600);
    type.Field("loop", &AnimationClip::loop);
    type.Field("travel", &AnimationClip::travel);
    type.Field("bones", &AnimationClip::bones);
}

void AnimationClip::Loaded() {
    for (auto& [name, track] : bones) track.Sample(duration, loop);
}

}  // namespace engine
