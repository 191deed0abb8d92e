/*
 * Throws an object along an arc and switches it off on arrival. Both public throws share the
 * flight built by `Fly` and differ in what they return and in what happens at the end.
 */
#include "game/fx/throwers.hpp"

#include "core/models/complete_model.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/effects/tween_effect.hpp"
#include "kit/haptics/haptic_service.hpp"

namespace game {

void BaseThrower::Describe(Class<BaseThrower>& type) {
    type.Field("_throwScale", &BaseThrower::_throwScale);
    type.Field("_throwDuration", &BaseThrower::_throwDuration);
    type.Field("_yOffset", &BaseThrower::_yOffset);
}

// Scaling, turning and jumping share one duration, so they end together. The flight is linked to
// both the thrower and the target, since it depends on the two of them.
Tween BaseThrower::Fly(Transform& target, Vec3 targetPosition) {
    return tween::Sequence()
        .Append(tween::Scale(target, _throwScale, _throwDuration))
        .Join(tween::LookAt(target, targetPosition, _throwDuration))
        .Join(tween::Jump(target, targetPosition, _yOffset, _throwDuration))
        .SetLink(this)
        .SetLink(target);
}

std::shared_ptr<CompleteModel> Thrower::Throw(Transform& target, Vec3 targetPosition) {
    auto model = std::make_shared<CompleteModel>();
    // The callback holds its own share of the model, so the model outlives a caller that drops it.
    // Listeners are told while the target is still active.
    Fly(target, targetPosition).OnComplete([model, &target] {
        model->Complete();
        target.sceneObject().SetActive(false);
    });
    return model;
}

void ThrowAnimation::Describe(Class<ThrowAnimation>& type) {
    type.Base<BaseThrower>();
    type.Bind(&ThrowAnimation::sound);
    type.Bind(&ThrowAnimation::completeSound);
    type.Bind(&ThrowAnimation::haptic);
}

std::shared_ptr<TweenEffect> ThrowAnimation::Throw(Transform& target, Vec3 targetPosition) {
    sound->Play();
    auto effect = TweenEffect::Start(Fly(target, targetPosition), target);
    effect->onComplete.Once(this, [this, thrown = Ref<Transform>(target)] {
        thrown->sceneObject().SetActive(false);
        completeSound->Play();
        // Haptics are optional here, unlike the two sounds, which are used without a check.
        if (haptic) haptic->LightImpact();
    });
    return effect;
}

}  // namespace game
