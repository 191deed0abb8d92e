#pragma once

#include "kit/effects/effect.hpp"

namespace kit {

/// An effect that may wait before it plays. Another `Play` restarts the wait, and `Stop` cancels it.
class DelayableEffect : public Component, public IEffect {
public:
    static void Describe(Class<DelayableEffect>& type);

    void Play() override;
    void Stop() override;

protected:
    virtual void PlayNow() = 0;
    virtual void StopNow() = 0;

    bool _waits = false;
    float _waitSeconds = 0;

private:
    Tween _delayTween;
};

}  // namespace kit
