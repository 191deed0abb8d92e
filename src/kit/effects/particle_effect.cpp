#include "kit/effects/particle_effect.hpp"

#include <algorithm>
#include <stdexcept>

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
    for (const auto& system : particles()) system->SetStartColor(color);
    Play();
}

const std::vector<Ref<ParticleSystem>>& ColoredParticleEffect::particles() {
    if (!_particles) _particles = GetComponentsInChildren<ParticleSystem>();
    return *_particles;
}

float ColoredParticleEffect::duration() {
    if (particles().empty()) throw std::logic_error("Sequence contains no elements");
    float longest = 0;
    for (const auto& system : particles()) longest = std::max(longest, system->duration());
    return longest;
}

ParticleSystem& OnEnablePlayParticle::source() const {
    return Own(_source);
}

void OnEnablePlayParticle::Enabled() {
    source().Play();
}

}  // namespace kit
