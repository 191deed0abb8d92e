#pragma once

#include "core/pool/pool.hpp"
#include "game/interactions/interaction_places.hpp"
#include "game/painting/paint_ball.hpp"
#include "game/prelude.hpp"
#include "kit/effects/particle_effect.hpp"

namespace kit {
class PopSound;
class ThrowSound;
}  // namespace kit

namespace game {

class Character;
class ImageSegment;
class Interaction;
class ItemView;
class OrderPoint;
class Pixel;

/// Where a served customer throws paint: each item shoots its share of the order's pixels, a ball to a pixel.
class OrderPaintPlace : public ManualCompletePlace {
public:
    static void Describe(Class<OrderPaintPlace>& type);

    Ref<OrderPoint> orderPoint;
    Ref<PopSound> popSound;
    Ref<ThrowSound> throwSound;

private:
    /// Where and in which colour one item's share of the pixels splashes.
    struct Splash {
        Vec3 center;
        Color color;
    };

    void Created() override;
    void OnStartInteract(Interaction& interaction) override;
    void Paint(Character& customer);
    void ThrowItem(Character& customer, ItemView& item, const ImageSegment& share, Action onThrown);
    void LaunchBall(Vec3 from, Pixel& pixel, Splash splash);
    void PlayParticle(Vec3 position, float scale, Color color);

    MonoPool<PaintBall> _balls;
    Vec3 _particleDelta;
    Vec3 _shotParticleDelta;
    MonoPool<ColoredParticleEffect> _particles;
    /// Seconds from one item to the next.
    float _takeItemDelay = 0;
    /// Seconds over which one item's balls leave.
    float _shotDelay = 0.25f;
    /// Units a second.
    float _shotSpeed = 0.35f;
    float _jumpHeight = 1;
};

}  // namespace game
