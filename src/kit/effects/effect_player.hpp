#pragma once

#include <optional>
#include <vector>

#include "kit/effects/delayable_effect.hpp"

namespace core {
class ICompletable;
}

namespace kit {

class IPlayEffect;
class IStopEffect;

/// Plays and stops, as one, the effects below it and below its containers. It looks for them once.
class EffectPlayer : public DelayableEffect {
public:
    static void Describe(Class<EffectPlayer>& type);

    const std::vector<Ref<IPlayEffect>>& playerEffects();
    const std::vector<Ref<IStopEffect>>& stopEffects();

private:
    void Enabled() override;
    void PlayNow() override;
    void StopNow() override;

    template <class Effect>
    std::vector<Ref<Effect>> GetEffects();

    bool _includeChildrenAndSelf = true;
    std::vector<Ref<SceneObject>> _effectContainers;
    bool _playerOnEnable = false;

    std::optional<std::vector<Ref<IPlayEffect>>> _playerEffects;
    std::optional<std::vector<Ref<IStopEffect>>> _stopEffects;
};

/// Plays its effects whenever the `ICompletable` on its object completes.
class CompleteEffectPlayer : public Component {
public:
    static void Describe(Class<CompleteEffectPlayer>& type);

    ICompletable& completable() const;

private:
    void Enabled() override;
    void OnComplete() { _effects->Play(); }

    Ref<EffectPlayer> _effects;
    mutable Ref<ICompletable> _completable;
};

}  // namespace kit
