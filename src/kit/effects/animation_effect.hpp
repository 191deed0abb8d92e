#pragma once

#include "kit/effects/effect.hpp"

namespace kit {

class AnimationApplier;

/// Sets an animator's parameter, as an effect.
class AnimationEffect : public Component, public IPlayEffect {
public:
    static void Describe(Class<AnimationEffect>& type);

    void Play() override;

private:
    Ref<AnimationApplier> _animation;
};

}  // namespace kit
