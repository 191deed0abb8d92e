/*
 * Puts an optional wait between Play and PlayNow, held in a single tween that Play and Stop both
 * kill first.
 */
#include "kit/effects/delayable_effect.hpp"

namespace kit {

void DelayableEffect::Describe(Class<DelayableEffect>& type) {
    type.Field("_delayed", &DelayableEffect::_waits);
    type.Field("_delay", &DelayableEffect::_waitSeconds).Range(0);
    type.Action("Play", &DelayableEffect::Play);
    type.Action("Stop", &DelayableEffect::Stop);
}

void DelayableEffect::Play() {
    _delayTween.Kill();
    if (_waits)
        _delayTween = tween::Delay(_waitSeconds, {this, &DelayableEffect::PlayNow}).SetLink(this);
    else
        PlayNow();
}

void DelayableEffect::Stop() {
    // Without this, a wait still pending would call PlayNow after the effect had been stopped.
    _delayTween.Kill();
    StopNow();
}

}  // namespace kit
