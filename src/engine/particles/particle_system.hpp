#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/math/curve.hpp"
#include "engine/math/gradient.hpp"
#include "engine/render/drawable.hpp"

namespace engine {

class Mesh;
class Texture;

/// Throws out short-lived meshes or sprites about its object's up axis: bursts, smoke, confetti, dust.
/// The object's scale scales the whole effect. Disabling it stops and clears it.
///
/// Its random numbers are its own, so a change of looks never changes the course of a game.
class ParticleSystem : public Drawable {
public:
    static void Describe(Class<ParticleSystem>& type);

    // These three reach the systems on the objects below it as well.
    /// Emits from the beginning; a loop that is running just goes on.
    void Play();
    /// Emits no more. Particles in the air live out their lives.
    void Stop();
    /// Removes the particles in the air.
    void Clear();

    /// Replaces the colours that new particles choose from.
    void SetStartColor(Color color) { _colors.assign(1, color); }
    Color startColor() const { return _colors.front(); }

    /// Seconds of one pass. Unless the data says otherwise, until the last burst has died away.
    float duration() const;
    bool isEmitting() const { return _emitting; }
    /// Whether it is emitting or has particles in the air.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) const override;

protected:
    void Enabled() override;
    void LateTick() override;
    void Disabled() override;

private:
    /// The two ends of a range that each particle draws its value from.
    using Between = Vec2;

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 axis;
        Color color;
        float angle;
        float spin;
        float size;
        float scale;  ///< the emitter's, at its birth
        float lifetime;
        float phase;  ///< of its flutter
        float age = 0;
    };

    template <class Visit>
    void ForEachSystem(Visit visit);
    void ReadBursts(const Data& data);
    void ReadColors(const Data& data);

    void Emit(float deltaTime);
    int CountBursts(float from, float to) const;
    void Spawn(Vec3 offset);
    void Move(Particle& particle, float deltaTime) const;
    Mat4 MatrixOf(const Particle& particle, float size) const;

    // When
    std::optional<float> _duration;
    bool _loop = false;
    bool _playOnEnable = false;
    std::vector<std::pair<float, int>> _bursts;  ///< how many at which second
    float _rate = 0;                             ///< a second
    float _ratePerDistance = 0;                  ///< for each unit that the object moves

    // Where to
    Between _spread{0, 180};  ///< degrees from the up axis
    Between _radius{0};       ///< how far out on its way it starts
    Vec3 _box;                ///< the size of the space that it starts in
    Between _speed{1};
    Between _lifetime{1};
    bool _local = false;  ///< particles move with the object

    // On the way
    float _gravity = 0;
    Curve _gravityOverLife = Curve::Constant(1);
    float _drag = 0;
    float _flutter = 0;
    std::optional<float> _floor;
    float _bounce = 0.4f;
    Between _angle{0, 360};
    Between _spin{0};

    // Looks
    Ref<Mesh> _mesh;
    Ref<Texture> _sprite;
    Between _size{0.2f};
    Curve _sizeOverLife = Curve::Constant(1);
    float _stretch = 0;
    std::vector<Color> _colors{Colors::white};
    Between _brightness{1};
    Gradient _colorOverLife;
    bool _lit = true;

    std::vector<Particle> _particles;
    bool _emitting = false;
    float _time = 0;  ///< into the present pass
    float _owed = 0;  ///< the fraction of a particle that the rates have built up
    std::optional<Vec3> _lastPosition;
};

}  // namespace engine
