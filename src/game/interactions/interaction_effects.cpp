/*
 * Ties effect players to the start and end of a place's interactions. The base class subscribes to
 * the model, and the subclasses decide what to play or stop.
 */
#include "game/interactions/interaction_effects.hpp"

#include "game/interactions/interaction.hpp"
#include "game/interactions/interaction_models.hpp"
#include "kit/effects/effect_player.hpp"

namespace game {

void InteractionEffect::Describe(Class<InteractionEffect>& type) {
    type.Bind(&InteractionEffect::interactionModel);
}

// The handlers are virtual, so the subclass versions run. The model does not announce a start to a
// character who joins a running interaction, so effects do not restart for latecomers.
void InteractionEffect::Enabled() {
    WhileEnabled(interactionModel->onStart.On(this, &InteractionEffect::OnStart));
    WhileEnabled(interactionModel->onCompleteInteraction.On(this, &InteractionEffect::OnComplete));
}

void InteractionEffectPlayer::Describe(Class<InteractionEffectPlayer>& type) {
    type.Base<InteractionEffect>();
    type.Field("_startEffects", &InteractionEffectPlayer::_startEffects).Required();
    type.Field("_completeEffects", &InteractionEffectPlayer::_completeEffects).Required();
}

void InteractionEffectPlayer::OnStart() {
    _startEffects->Play();
}

void InteractionEffectPlayer::OnComplete(Interaction&) {
    _completeEffects->Play();
}

void InteractPlayStopEffect::Describe(Class<InteractPlayStopEffect>& type) {
    type.Base<InteractionEffect>();
    type.Field("_effect", &InteractPlayStopEffect::_effect).Required();
    type.Field("_playOnStop", &InteractPlayStopEffect::_playOnStop);
}

void InteractPlayStopEffect::OnStart() {
    // The effect between interactions is optional. It is first heard of after a completion, not
    // when the component is enabled.
    if (_playOnStop) _playOnStop->Stop();
    _effect->Play();
}

void InteractPlayStopEffect::OnComplete(Interaction&) {
    // With a delay set on the model, this comes after the delay, so the effect runs on until then.
    _effect->Stop();
    if (_playOnStop) _playOnStop->Play();
}

}  // namespace game
