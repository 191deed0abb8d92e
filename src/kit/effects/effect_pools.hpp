#pragma once

#include "core/pool/pool.hpp"
#include "kit/effects/particle_effect.hpp"
#include "kit/effects/sound_effect.hpp"

namespace kit {

/// Plays copies of the `ParticleEffect` below it, as many at once as are asked for.
class ParticlePool : public PoolComponent<ParticleEffect> {
public:
    static void Describe(Class<ParticlePool>& type);

    void Play(Vec3 position);
    /// The one that is copied.
    Ref<ParticleEffect> particle();

protected:
    virtual void OnPlay() {}

    Ref<ParticleEffect> GetTemplate() override { return particle(); }
    int GetStartSize() const override { return _startSize; }

private:
    int _startSize = 0;
    Vec3 _playDelta;
    Ref<ParticleEffect> _particle;
};

/// Plays copies of the `SoundEffect` below it, as many at once as are asked for.
class SoundPool : public PoolComponent<SoundEffect> {
public:
    static void Describe(Class<SoundPool>& type);

    void Play();
    /// The one that is copied.
    Ref<SoundEffect> sound();

protected:
    Ref<SoundEffect> GetTemplate() override { return sound(); }
    int GetStartSize() const override { return _startSize; }

private:
    int _startSize = 0;
    Ref<SoundEffect> _sound;
};

// Each of the game's pools is a class of its own, so that it can be bound by type.
class CoinSound : public SoundPool, public ISceneModule {};
class CompleteSound : public SoundPool, public ISceneModule {};
class PopSound : public SoundPool, public ISceneModule {};
class PuffSound : public SoundPool, public ISceneModule {};
class ThrowSound : public SoundPool, public ISceneModule {};
class BonusSound : public SoundPool, public ISceneModule {};
class CoinBastParticle : public ParticlePool, public ISceneModule {};
class SmokeParticle : public ParticlePool, public ISceneModule {};

}  // namespace kit
