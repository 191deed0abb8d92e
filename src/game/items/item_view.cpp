/*
 * Plays an item's shot and throw animations and hands a thrown item back to its pool.
 */
#include "game/items/item_view.hpp"

#include "game/items/item_config.hpp"
#include "kit/animations/animation_applier.hpp"

namespace game {

void ItemView::Describe(Class<ItemView>& type) {
    type.Field("_config", &ItemView::_config).Required();
    type.Field("_throw", &ItemView::_throw).Required();
    type.Field("_shot", &ItemView::_shot).Required();
    type.Field("_shotPoint", &ItemView::_shotPoint).Required();
    type.Field("_returnDelay", &ItemView::_returnDelay).Range(0);
}

void ItemView::Shot() {
    _shot->Apply();
}

void ItemView::Throw() {
    _throw->Apply();
    // The delay counts from the start of the throw and not from its end, so `_returnDelay` has to
    // cover the whole animation.
    tween::Delay(_returnDelay, [this] { pool->Return(this); }).SetLink(this);
}

}  // namespace game
