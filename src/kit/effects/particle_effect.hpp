#pragma once

#include <optional>
#include <vector>

#include "kit/effects/delayable_effect.hpp"

namespace engine {
class ParticleSystem;
}

namespace kit {

/// The particle system on its object, as an effect.
class ParticleEffect : public DelayableEffect {
public:
    ParticleSystem& particle() const;

private:
    void PlayNow() override;
    void StopNow() override;

    mutable Ref<ParticleSystem> _particle;
};

/// Tints every particle system on and below its object before it plays.
class ColoredParticleEffect : public ParticleEffect {
public:
    using ParticleEffect::Play;
    void Play(Color color);

    /// Those that were active when it first looked.
    const std::vector<Ref<ParticleSystem>>& particles();
    /// Seconds of the longest.
    float duration();

private:
    std::optional<std::vector<Ref<ParticleSystem>>> _particles;
};

class OnEnablePlayParticle : public Component {
public:
    ParticleSystem& source() const;

private:
    void Enabled() override;

    mutable Ref<ParticleSystem> _source;
};

}  // namespace kit
