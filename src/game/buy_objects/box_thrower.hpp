#pragma once

#include "core/models/button.hpp"
#include "core/pool/pool.hpp"
#include "game/prelude.hpp"

namespace kit {
class PuffSound;
class SmokeParticle;
class TweenEffect;
}  // namespace kit

namespace game {

class FallAnimation;

/// A box, tapped through the button on its object.
class BuyBox : public Component {
public:
    IButton& button() { return Own(_button); }

private:
    Ref<IButton> _button;
};

/// One box on its way to being opened.
struct BoxData {
    const Ref<SceneObject> target;
    const Ref<BuyBox> box;
    const Vec3 position;
    TheSignal<> onComplete;
};

/// Whatever the player gains in the world arrives in a box that falls onto its spot and opens at a tap.
class BoxThrower : public Component, public ISceneInitializer, public ISceneModule {
public:
    static void Describe(Class<BoxThrower>& type);

    /// Shows `object`, which the caller has hidden: at once with `init`, otherwise when its box is opened.
    void ShowBox(Vec3 position, SceneObject& object, Action onShow, bool init);
    void DebugShow();

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    Ref<SmokeParticle> particle;
    Ref<PuffSound> sound;
    Ref<FallAnimation> fallAnimation;
    TheSignal<BoxData&> onThrow;

private:
    void Open(BoxData& data, TweenEffect& fall);

    MonoPool<BuyBox> _boxPool;
};

}  // namespace game
