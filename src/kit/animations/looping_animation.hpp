#pragma once

#include "kit/animations/animation_module.hpp"

namespace kit {

/// A motion of one transform that plays once on request or, by default from each enabling, over and over.
class LoopingAnimation : public AnimationModule {
public:
    static void Describe(Class<LoopingAnimation>& type);

    /// Plays once, unless it is playing already; either way, returns the running tween.
    Tween Punch(const Ref<Transform>& model);
    Tween Punch() { return Punch(_target); }
    void Animate() override { Punch(); }

    /// Replaces what is playing; without `_killOnReUse`, yields to it.
    void PunchLoop();

protected:
    virtual Tween MakePunch(Transform& model) = 0;
    /// Starts the loop. Nothing is playing.
    virtual void Loop() = 0;
    /// Plays `rest` in place of what is playing.
    void StopWith(Tween rest);

    void Enabled() override;
    void Disabled() override;

    bool _loopOnStart = true;
    float _startDelay = 0;
    Ref<Transform> _target;
    Tween _tween;

private:
    bool _killOnReUse = true;
};

}  // namespace kit
