/*
 * Keeps an ordered stack of items under one transform, where the index in `_items` sets the
 * height. Items enter the list through Add, which then signals `_onAdd`; AddAnimated ends there
 * too, and WhenHolding waits on that signal. Get joins TakeLast and Remove, and Remove moves the
 * rest to their new slots.
 */
#include "game/items/character_container.hpp"

#include "game/items/item_view.hpp"

namespace game {

void CharacterContainer::Describe(Class<CharacterContainer>& type) {
    type.Field("_container", &CharacterContainer::_container).Required();
    type.Field("_offset", &CharacterContainer::_offset);
    type.Field("_itemReferencePoint", &CharacterContainer::_itemReferencePoint).Required();
}

void CharacterContainer::Add(ItemView& item) {
    // An item already in the stack is left as it is, so it cannot fill two slots.
    if (std::ranges::count(_items, &item, &Ref<ItemView>::get) > 0) return;

    Transform& pose = item.transform();
    pose.SetParent(_container);
    // Read before the item joins the list, so the size is the index it is about to get: with three
    // items held and an offset of 0.2 it goes to height 0.6.
    pose.SetLocalPosition(Slot(_items.size()));
    pose.SetLocalScale(1);
    pose.SetLocalRotation(_itemReferencePoint->localRotation());
    _items.emplace_back(item);
    _onAdd.Dispatch();
}

// An item in flight is not counted in `_items` yet. Add gives it its exact pose on landing, by the
// size of the stack at that moment.
void CharacterContainer::AddAnimated(ItemView& item) {
    item.transform().SetParent(_container);
    tween::Sequence()
        .Append(tween::Jump(item.transform(), _container->position() + Slot(_items.size()), 2, 0.35f))
        .Join(tween::Rotate(item.transform(), _itemReferencePoint->rotation(), 0.35f))
        .OnComplete([this, item = Ref<ItemView>(item)] { Add(*item); })
        .SetLink(this);
}

Ref<ItemView> CharacterContainer::TakeLast() {
    if (_items.empty()) return nullptr;
    tween::Kill(this);
    _items.back()->transform().SetLocalScale(1);
    return _items.back();
}

void CharacterContainer::Remove(ItemView& item) {
    // An item that is not held here keeps its parent, and the stack does not stir.
    if (std::erase(_items, Ref<ItemView>(item)) == 0) return;
    item.transform().SetParent(nullptr);

    // An earlier closing-up may still be moving the very item that leaves.
    tween::Kill(this);
    // With an offset of 0.2, taking index 1 out of three sends the former index 2 from height 0.4
    // to 0.2. The id on each move is what lets a later Kill find it.
    for (std::size_t i = 0; i < _items.size(); ++i)
        tween::LocalMove(_items[i]->transform(), Slot(i), 0.15f)
            .SetEase(Ease::OutBack)
            .SetDelay(0.1f)
            .SetId(this)
            .SetLink(this);
}

Ref<ItemView> CharacterContainer::Get() {
    const auto item = TakeLast();
    if (item) Remove(*item);
    return item;
}

// The count is tested now and then again as items are added. Add signals after the item is in the
// list, so the newest one counts.
void CharacterContainer::WhenHolding(int count, Action then) {
    const auto holds = [this, count] { return std::ssize(_items) >= count; };
    if (holds())
        then();
    else
        _onAdd.Once(std::move(then)).When(holds);
}

}  // namespace game
