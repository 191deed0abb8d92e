/*
 * Plays one-shot particles and sounds on pooled copies, each of which goes back to its pool after
 * a time worked out from its own length. The timers are linked to the pool.
 */
#include "kit/effects/effect_pools.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"

namespace kit {

void ParticlePool::Describe(Class<ParticlePool>& type) {
    type.Field("_startSize", &ParticlePool::_startSize).Range(0, 1000);
    type.Field("_playDelta", &ParticlePool::_playDelta);
}

Ref<ParticleEffect> ParticlePool::particle() {
    // Inactive objects count, so the template itself can stay switched off.
    if (!_particle) _particle = FindBelow<ParticleEffect>(Inactive::Include);
    return Own(_particle);
}

void ParticlePool::Play(Vec3 position) {
    const auto copy = Get();
    // Placed before it plays, so that it doesn't start where its last use left it.
    copy->transform().SetPosition(position + _playDelta);
    copy->Play();
    // A system of 1.5 seconds goes back after 3. The time runs from this call, so a wait set on
    // the copy uses up part of it.
    tween::Delay(2 * copy->particle().duration(), [this, copy] { Return(copy); }).SetLink(this);
    OnPlay();
}

void SoundPool::Describe(Class<SoundPool>& type) {
    type.Field("_startSize", &SoundPool::_startSize).Range(0, 1000);
    type.Action("Play", &SoundPool::Play);
}

Ref<SoundEffect> SoundPool::sound() {
    if (!_sound) _sound = FindBelow<SoundEffect>(Inactive::Include);
    return Own(_sound);
}

void SoundPool::Play() {
    const auto copy = Get();
    copy->Play();
    // A clip of 2 seconds goes back after 3.
    tween::Delay(1.5f * copy->source().clip->length(), [this, copy] { Return(copy); }).SetLink(this);
}

}  // namespace kit
