/*
 * Lets particle systems be played and stopped as effects, with the wait inherited from
 * DelayableEffect. The coloured kind tints first and then takes the same path, while
 * OnEnablePlayParticle skips the wait.
 */
#include "kit/effects/particle_effect.hpp"

#include "core/extensions/enumerable_extensions.hpp"
#include "engine/particles/particle_system.hpp"

namespace kit {

ParticleSystem& ParticleEffect::particle() const {
    return Own(_particle);
}

void ParticleEffect::PlayNow() {
    particle().Play();
}

void ParticleEffect::StopNow() {
    particle().Stop();
}

void ColoredParticleEffect::Play(Color color) {
    // The tint is applied at once, even when the play itself still has to wait.
    for (const auto& system : particles()) system->SetStartColor(color);
    Play();
}

const std::vector<Ref<ParticleSystem>>& ColoredParticleEffect::particles() {
    if (!_particles) _particles = FindAllBelow<ParticleSystem>();
    return *_particles;
}

float ColoredParticleEffect::duration() {
    // Systems of 1 and 2.5 seconds give 2.5.
    return IEnumerableExtensions::MaxBy(particles(), &ParticleSystem::duration)->duration();
}

ParticleSystem& OnEnablePlayParticle::source() const {
    return Own(_source);
}

void OnEnablePlayParticle::Enabled() {
    source().Play();
}

}  // namespace kit
