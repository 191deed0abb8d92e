/*
 * Builds the drop of an object onto a spot as one tween sequence and returns it wrapped in an
 * effect. The scene data supplies the timings, eases and scales, and the sound starts together
 * with the fall.
 */
#include "game/fx/fall_animation.hpp"

#include "kit/effects/effect_pools.hpp"
#include "kit/effects/tween_effect.hpp"

namespace game {

void FallAnimation::Describe(Class<FallAnimation>& type) {
    type.Field("_spawnOffset", &FallAnimation::_spawnOffset);
    type.Field("_moveDuration", &FallAnimation::_moveDuration);
    type.Field("_moveEase", &FallAnimation::_moveEase);
    type.Field("_moveScale", &FallAnimation::_moveScale);
    type.Field("_scaleDuration", &FallAnimation::_scaleDuration);
    type.Field("_scaleEase", &FallAnimation::_scaleEase);
    type.Field("_landDuration", &FallAnimation::_landDuration);
    type.Field("_landEase", &FallAnimation::_landEase);
    type.Field("_landScale", &FallAnimation::_landScale);
    type.Bind(&FallAnimation::sound);
}

std::shared_ptr<TweenEffect> FallAnimation::Fall(Transform& target, Vec3 position) {
    // The start state is set before the tweens are built: the target waits at the offset with no
    // size, so it appears to grow out of nothing.
    target.SetPosition(position + _spawnOffset);
    target.SetLocalScale(0);
    sound->Play();

    // Growth and movement start together, and the squash waits for the longer of them. With 0.3 s
    // of growth, 0.5 s of movement and a landing of 0.2 s, the whole takes 0.5 + 0.2 + 0.1 = 0.8
    // s.
    const Tween fall = tween::Sequence()
                           .Append(tween::Scale(target, _moveScale, _scaleDuration).SetEase(_scaleEase))
                           .Join(tween::Move(target, position, _moveDuration).SetEase(_moveEase))
                           .Append(tween::Scale(target, _landScale, _landDuration).SetEase(_landEase))
                           .Append(tween::Scale(target, 1.0f, _landDuration * 0.5f));
    return TweenEffect::Start(fall, target);
}

}  // namespace game
