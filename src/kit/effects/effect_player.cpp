/*
 * Fans one Play or Stop out to many effects, gathered on first use from the player's own object
 * and from listed containers. Calls enter through the inherited Play, so the optional wait comes
 * before the whole group. CompleteEffectPlayer drives such a player from a completion signal.
 */
#include "kit/effects/effect_player.hpp"

#include "core/models/completable.hpp"
#include "kit/effects/effect.hpp"

namespace kit {

void EffectPlayer::Describe(Class<EffectPlayer>& type) {
    type.Field("_includeChildrenAndSelf", &EffectPlayer::_includeChildrenAndSelf);
    type.Field("_effectContainers", &EffectPlayer::_effectContainers);
    type.Field("_playerOnEnable", &EffectPlayer::_playerOnEnable);
    // The key "_delay" is the on/off switch here, while in DelayableEffect the same key holds the
    // seconds.
    type.Field("_delay", &EffectPlayer::_waits);
    type.Field("_delayDuration", &EffectPlayer::_waitSeconds).Range(0);
    type.Action("Play", &EffectPlayer::Play);
    type.Action("Stop", &EffectPlayer::Stop);
    type.WakeOrder(1);  // an audio source plays only once it is awake itself
}

template <class Effect>
std::vector<Ref<Effect>> EffectPlayer::GetEffects() {
    std::vector<Ref<Effect>> effects;
    const auto collect = [&](SceneObject& root) {
        // Inactive objects are searched too, as the list is kept and they may be switched on
        // later. The player skips itself, or PlayNow would call its own Play without end.
        for (const auto& effect : root.FindAllBelow<Effect>(Inactive::Include))
            if (effect.get() != this) effects.push_back(effect);
    };
    if (_includeChildrenAndSelf) collect(sceneObject());
    for (const auto& container : _effectContainers) collect(*container);
    return effects;
}

const std::vector<Ref<IPlayEffect>>& EffectPlayer::playerEffects() {
    // An unset optional means "not searched yet", so an empty result is kept as well and not
    // searched for again.
    if (!_playerEffects) _playerEffects = GetEffects<IPlayEffect>();
    return *_playerEffects;
}

const std::vector<Ref<IStopEffect>>& EffectPlayer::stopEffects() {
    if (!_stopEffects) _stopEffects = GetEffects<IStopEffect>();
    return *_stopEffects;
}

void EffectPlayer::Enabled() {
    if (_playerOnEnable) Play();
}

void EffectPlayer::PlayNow() {
    // The list outlives its effects, hence the check of each reference.
    for (const auto& effect : playerEffects())
        if (effect) effect->Play();
}

void EffectPlayer::StopNow() {
    for (const auto& effect : stopEffects())
        if (effect) effect->Stop();
}

void CompleteEffectPlayer::Describe(Class<CompleteEffectPlayer>& type) {
    type.Field("_effects", &CompleteEffectPlayer::_effects).Required();
}

ICompletable& CompleteEffectPlayer::completable() const {
    return Own(_completable);
}

void CompleteEffectPlayer::Enabled() {
    WhileEnabled(completable().onComplete.On(this, &CompleteEffectPlayer::OnComplete));
}

}  // namespace kit
