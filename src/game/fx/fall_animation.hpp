#pragma once

#include "game/prelude.hpp"

namespace kit {
class ThrowSound;
class TweenEffect;
}  // namespace kit

namespace game {

/// Drops something onto a spot: it grows as it falls, and squashes as it lands.
class FallAnimation : public Component, public ISceneModule {
public:
    static void Describe(Class<FallAnimation>& type);

    std::shared_ptr<TweenEffect> Fall(Transform& target, Vec3 position);

    Ref<ThrowSound> sound;

private:
    Vec3 _spawnOffset;
    float _moveDuration = 0;
    Ease _moveEase = Ease::Linear;
    Vec3 _moveScale;
    float _scaleDuration = 0;
    Ease _scaleEase = Ease::Linear;
    float _landDuration = 0;
    Ease _landEase = Ease::Linear;
    Vec3 _landScale;
};

}  // namespace game
