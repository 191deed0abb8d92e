/*
 * Takes boxes from a pool, drops them at a position and reveals the hidden object when the box is
 * clicked. ShowBox ties the box, its fall and the target together in the click handler, which
 * passes them to Open.
 */
#include "game/buy_objects/box_thrower.hpp"

#include "game/fx/fall_animation.hpp"
#include "kit/effects/effect_pools.hpp"
#include "kit/effects/tween_effect.hpp"

namespace game {

void BoxThrower::Describe(Class<BoxThrower>& type) {
    type.Field("_boxPool", &BoxThrower::_boxPool).Required();
    type.Bind(&BoxThrower::particle);
    type.Bind(&BoxThrower::sound);
    type.Bind(&BoxThrower::fallAnimation);
    type.Action("DebugShow", &BoxThrower::DebugShow);
}

void BoxThrower::ShowBox(Vec3 position, SceneObject& object, Action onShow, bool init) {
    if (init) {
        object.SetActive(true);
        onShow();
        return;
    }

    BuyBox& box = *_boxPool.Get();
    const auto fall = fallAnimation->Fall(box.transform(), position);
    // The click handler shares ownership, so the data outlives this call. Listeners of onThrow get
    // the same object and can subscribe to its onComplete.
    const std::shared_ptr<BoxData> data(new BoxData{object, box, position});
    box.button().onClick.Once(this, [this, data, fall, onShow] {
        // Here onShow runs while the object is still hidden; with `init` it runs once the object
        // is active.
        onShow();
        Open(*data, *fall);
    });
    onThrow.Dispatch(*data);
}

void BoxThrower::DebugShow() {
    ShowBox({}, sceneObject(), {}, false);
}

void BoxThrower::Initialize() {
    _boxPool.InitializePool();
}

void BoxThrower::Open(BoxData& data, TweenEffect& fall) {
    _boxPool.Return(data.box);
    tween::Kill(data.box);
    data.target->SetActive(true);
    fall.Kill();
    particle->Play(data.position);
    sound->Play();
    data.onComplete.Dispatch();
}

}  // namespace game
