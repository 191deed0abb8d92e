#pragma once

#include "game/prelude.hpp"

namespace kit {
class EffectPlayer;
}  // namespace kit

namespace game {

class IInteractionModel;
class Interaction;

/// Reacts to the interactions of the place that it stands under.
class InteractionEffect : public Component {
public:
    static void Describe(Class<InteractionEffect>& type);

    Ref<IInteractionModel> interactionModel;

protected:
    void Enabled() override;
    virtual void OnStart() {}
    virtual void OnComplete(Interaction& interaction) = 0;
};

/// Plays one effect at the start and another at the end.
class InteractionEffectPlayer : public InteractionEffect {
public:
    static void Describe(Class<InteractionEffectPlayer>& type);

private:
    void OnStart() override;
    void OnComplete(Interaction&) override;

    Ref<EffectPlayer> _startEffects;
    Ref<EffectPlayer> _completeEffects;
};

/// Keeps one effect going while an interaction runs, and optionally another between interactions.
class InteractPlayStopEffect : public InteractionEffect {
public:
    static void Describe(Class<InteractPlayStopEffect>& type);

private:
    void OnStart() override;
    void OnComplete(Interaction&) override;

    Ref<EffectPlayer> _effect;
    Ref<EffectPlayer> _playOnStop;
};

}  // namespace game
