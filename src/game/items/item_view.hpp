#pragma once

#include "core/pool/pool_item.hpp"
#include "game/prelude.hpp"

namespace kit {
class AnimationApplier;
}  // namespace kit

namespace game {

class ItemConfig;

/// One item, on its way from a producer through a worker's hands to the customer who paints with it.
class ItemView : public Component, public IPoolItem<ItemView> {
public:
    static void Describe(Class<ItemView>& type);

    const ItemConfig& config() const { return *_config; }
    /// Where its paint balls start.
    Transform& shotPoint() const { return *_shotPoint; }

    void Shot();
    /// Throws it away; it then goes back to its pool.
    void Throw();

private:
    Ref<ItemConfig> _config;
    Ref<AnimationApplier> _throw;
    Ref<AnimationApplier> _shot;
    Ref<Transform> _shotPoint;
    float _returnDelay = 2;
};

}  // namespace game
