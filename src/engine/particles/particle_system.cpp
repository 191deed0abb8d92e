/*
 * Spawns, moves and draws short-lived particles on the CPU. Each late tick first emits, from timed
 * bursts and from rates that build up fractions of a particle, then moves the whole list and
 * erases what has outlived its lifetime. Draw later reads that list without changing it. Particles
 * of a local system stay in the object's space until they are drawn, while the others are put into
 * world space at birth.
 */
#include "engine/particles/particle_system.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/keys.hpp"
#include "engine/math/random.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/texture.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

/// Bounds what a mistyped rate, or an emitter that is moved across the level, can cost.
constexpr int mostParticles = 1000;
/// Radians a second.
constexpr float flutterRate = 7;

// A type of its own, so that draws made here leave the sequence behind Random::Range where it was.
struct ParticleRandom : RandomSource {};

float Pick(Vec2 range) {
    return Service<ParticleRandom>().Range(range.x, range.y);
}

/// Even over the band of the sphere between two angles from the up axis.
Vec3 PickDirection(Vec2 spread) {
    // Equal slices of height cover equal areas of a sphere, so drawing the height rather than the
    // angle avoids crowding at the poles. A spread of 0 to 60 degrees draws heights from 1 down to
    // 0.5; Range accepts ends in falling order.
    const float height = Pick(glm::cos(glm::radians(spread)));
    const float around = glm::radians(Pick({0, 360}));
    // Rounding can push the difference just below zero, where the square root would be
    // not-a-number.
    const float width = std::sqrt(std::max(1 - height * height, 0.0f));
    return {width * std::cos(around), height, width * std::sin(around)};
}

// Reads x alone, so an uneven scale acts as if x held for all three axes.
float EvenScale(const Transform& transform) {
    return std::abs(transform.worldScale().x);
}

}  // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& type) {
    using Self = ParticleSystem;
    type.Field("duration", &Self::_duration).Range(0.01);
    type.Field("loop", &Self::_loop);
    type.Field("playOnEnable", &Self::_playOnEnable);
    type.Reader("burst", &Self::ReadBursts);
    type.State(&Self::_bursts);
    type.Field("rate", &Self::_rate).Range(0);
    type.Field("ratePerDistance", &Self::_ratePerDistance).Range(0);

    type.Field("spread", &Self::_spread);
    type.Field("radius", &Self::_radius);
    type.Field("box", &Self::_box);
    type.Field("speed", &Self::_speed);
    type.Field("lifetime", &Self::_lifetime).Range(0.01);
    type.Field("local", &Self::_local);

    type.Field("gravity", &Self::_gravity);
    type.Field("gravityOverLife", &Self::_gravityOverLife);
    type.Field("drag", &Self::_drag).Range(0);
    type.Field("flutter", &Self::_flutter);
    type.Field("floor", &Self::_floor);
    type.Field("bounce", &Self::_bounce).Range(0, 1);
    type.Field("angle", &Self::_angle);
    type.Field("spin", &Self::_spin);

    type.Field("mesh", &Self::_mesh);
    type.Field("sprite", &Self::_sprite);
    type.Field("size", &Self::_size);
    type.Field("sizeOverLife", &Self::_sizeOverLife);
    type.Field("stretch", &Self::_stretch).Range(0);
    type.Reader("color", &Self::ReadColors);
    type.State(&Self::_colors);
    type.Field("brightness", &Self::_brightness);
    type.Field("colorOverLife", &Self::_colorOverLife);
    type.Field("lit", &Self::_lit);

    type.Action("Play", &Self::Play);
    type.Action("Stop", &Self::Stop);
}

void ParticleSystem::ReadBursts(const Data& data) {
    // A plain number is one burst at time 0. duration() takes the last entry for the latest burst,
    // so the list has to be in order of time.
    _bursts = data.isMap() ? ReadKeys<int>(data) : std::vector{std::pair(0.0f, data.As<int>())};
    for (const auto& [time, count] : _bursts)
        if (time < 0 || count < 0 || count > mostParticles)
            data.Fail("expected times from 0 on, and 0 to " + std::to_string(mostParticles) + " particles");
}

void ParticleSystem::ReadColors(const Data& data) {
    _colors = data.isList() ? data.As<std::vector<Color>>() : std::vector{data.As<Color>()};
    // Spawn picks an index into this list and startColor() reads its front, so both rely on at
    // least one entry.
    if (_colors.empty()) data.Fail("must not be empty");
}

template <class Visit>
void ParticleSystem::ForEachSystem(Visit visit) {
    sceneObject().ForEach(Inactive::Skip, [&](SceneObject& object) {
        if (const auto system = object.FindOwn<ParticleSystem>()) visit(*system);
    });
}

void ParticleSystem::Play() {
    ForEachSystem([](ParticleSystem& system) {
        // The exchange switches emission on in either case. A running loop keeps its clock, while
        // a one-shot, running or not, starts its pass again; particles in the air stay.
        if (std::exchange(system._emitting, true) && system._loop) return;
        system._time = system._owed = 0;
        // Otherwise the way covered since the last emission would count as distance and strew
        // particles along it.
        system._lastPosition.reset();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem([](ParticleSystem& system) { system._emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem([](ParticleSystem& system) { system._particles.clear(); });
}

float ParticleSystem::duration() const {
    const float lastBurst = _bursts.empty() ? 0 : _bursts.back().first;
    // With bursts at 0 and 0.5 and lifetimes from 1 to 2, a pass lasts 2.5 seconds. The 0.01 keeps
    // it above zero, since the loop in Emit takes off one pass at a time and would not end with a
    // pass of 0.
    return _duration.value_or(lastBurst + std::max({_lifetime.x, _lifetime.y, 0.01f}));
}

void ParticleSystem::Enabled() {
    Drawable::Enabled();
    if (_playOnEnable) Play();
}

void ParticleSystem::Disabled() {
    _emitting = false;
    // Clears this system alone, where Clear() would reach the objects below too.
    _particles.clear();
    Drawable::Disabled();
}

void ParticleSystem::LateTick() {
    const float deltaTime = Time::deltaTime();
    if (_emitting) Emit(deltaTime);
    for (Particle& particle : _particles) Move(particle, deltaTime);
    // Erasing after the move means that Draw sees only ages below the lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float deltaTime) {
    const float pass = duration();
    const Vec3 position = transform().position();
    // Points from the present position to the previous one, and is zero on the first emission
    // after Play.
    const Vec3 back = std::exchange(_lastPosition, position).value_or(position) - position;
    // A one-shot earns particles only for what is left of its pass, even if the frame runs past
    // the end.
    _owed += _rate * (_loop ? deltaTime : std::min(deltaTime, pass - _time)) +
             _ratePerDistance * glm::length(back);

    // Counts up to the end of the pass; the loop below adds what falls into the passes after it.
    // With a pass of 1, a time of 0.9 and a step of 0.3, that is 0.9 to 1 here and then 0 to 0.2.
    int burst = CountBursts(_time, std::min(_time + deltaTime, pass));
    for (_time += deltaTime; _time >= pass && _emitting;) {
        _time -= pass;
        _emitting = _loop;
        if (_loop) burst += CountBursts(0, std::min(_time, pass));
    }
    for (; burst > 0; --burst) Spawn({});

    // Strewn along the way that the object came, so that a fast one leaves no clumps.
    const int steady = std::min(Truncate(_owed), mostParticles);
    // An owed 2.7 spawns 2 and carries 0.7 over. Whole particles beyond the cap are dropped, not
    // postponed.
    _owed = glm::fract(_owed);
    for (int index = 0; index < steady; ++index)
        Spawn(back * (static_cast<float>(index) / static_cast<float>(steady)));
}

int ParticleSystem::CountBursts(float from, float to) const {
    int total = 0;
    // The start is included and the end is not, so a burst that falls exactly between two frames
    // goes off once.
    for (const auto& [time, count] : _bursts)
        if (time >= from && time < to) total += count;
    return total;
}

void ParticleSystem::Spawn(Vec3 offset) {
    if (particleCount() >= mostParticles) return;

    // One direction serves both the starting offset and the velocity, so particles fly straight
    // out from the centre before the box shifts them.
    const Vec3 direction = PickDirection(_spread);
    const Vec3 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    const Color color = _colors[Service<ParticleRandom>().Range(0, static_cast<int>(_colors.size()))];
    Particle particle{.position = direction * Pick(_radius) + inBox * _box,
                      .velocity = direction * Pick(_speed),
                      .axis = PickDirection({0, 180}),
                      .color = (color * Pick(_brightness)).WithAlpha(color.a),
                      .angle = Pick(_angle),
                      .spin = Pick(_spin),
                      .size = Pick(_size),
                      .scale = 1,
                      .lifetime = Pick(_lifetime),
                      .phase = glm::radians(Pick({0, 360}))};
    // A local particle keeps scale 1 and ignores the offset, as the object's transform is applied
    // when it is drawn.
    if (!_local) {
        particle.scale = EvenScale(transform());
        particle.position = transform().PointToWorld(particle.position) + offset;
        particle.velocity = transform().rotation() * particle.velocity * particle.scale;
    }
    // Move and Draw divide by the lifetime.
    if (particle.lifetime > 0) _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float deltaTime) const {
    particle.age += deltaTime;
    particle.angle += particle.spin * deltaTime;

    const float gravity = _gravity * _gravityOverLife.Evaluate(particle.age / particle.lifetime);
    particle.velocity.y -= gravity * particle.scale * deltaTime;
    // Dividing cannot turn the velocity round, however long the step: a drag of 2 over half a
    // second halves it.
    particle.velocity /= 1 + _drag * deltaTime;
    particle.position += particle.velocity * deltaTime;

    // The floor is a height in the particle's own space: the object's if local, else the world's.
    if (_floor && particle.position.y < *_floor) {
        particle.position.y = *_floor;
        particle.velocity *= _bounce;
        // Upward whatever the sign was, so it cannot sink again: with a bounce of 0.4, a velocity
        // of (2, -5, 0) becomes (0.8, 2, 0).
        particle.velocity.y = std::abs(particle.velocity.y);
        particle.spin *= _bounce;
    } else if (_flutter != 0) {
        const float phase = particle.phase + particle.age * flutterRate;
        const Vec3 sway{std::sin(phase), 0, std::cos(phase * 0.7f)};
        // Shifts the position and not the velocity, so sway neither builds up nor meets drag.
        particle.position += sway * (_flutter * particle.scale * deltaTime);
    }
}

void ParticleSystem::Draw(DrawList& list) const {
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * particle.scale * _sizeOverLife.Evaluate(life);
        const Color color = particle.color * _colorOverLife.Evaluate(life);
        // Also keeps a scale of 0 away from the division in MatrixOf.
        if (size <= 0 || color.a <= 0) continue;

        if (_mesh) {
            list.AddMesh(*_mesh, MatrixOf(particle, size),
                         {.albedo = color, .lit = _lit, .castsShadows = false});
        } else {
            // A billboard gets no matrix, so the object's transform, which MatrixOf applies for
            // meshes, is applied here by hand.
            const Vec3 center = _local ? transform().PointToWorld(particle.position) : particle.position;
            const Vec2 extent(size * (_local ? EvenScale(transform()) : 1));
            list.AddBillboard(_sprite.get(), center, extent, particle.angle, color);
        }
    }
}

Mat4 ParticleSystem::MatrixOf(const Particle& particle, float size) const {
    Vec3 extent(size);
    Quat rotation;
    if (_stretch > 0) {
        // Longer and thinner along its way, at the same volume.
        const float length = 1 + _stretch * glm::length(particle.velocity) / particle.scale;
        // The length goes on z, which RotationFacing turns along the velocity. A length of 4
        // halves both other sides, and 0.5 * 0.5 * 4 is 1.
        extent *= Vec3(Vec2(1 / std::sqrt(length)), length);
        rotation = RotationFacing(particle.velocity);
    } else {
        rotation = TurnAbout(particle.angle, particle.axis);
    }

    Mat4 matrix = glm::scale(glm::mat4_cast(rotation), extent);
    // The fourth column holds the translation, set last so that neither scale nor rotation affects
    // it.
    matrix[3] = Vec4(particle.position, 1);
    return _local ? transform().localToWorld() * matrix : matrix;
}

}  // namespace engine
