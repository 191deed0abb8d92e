#pragma once

#include "game/prelude.hpp"

namespace game {

class ItemView;

/// The stack of items that a character carries.
class CharacterContainer : public Component, public ILocalModule {
public:
    static void Describe(Class<CharacterContainer>& type);

    /// Bottom first.
    const std::vector<Ref<ItemView>>& items() const { return _items; }

    void Add(ItemView& item);
    /// Lets the item jump onto the stack; it is added when it lands.
    void AddAnimated(ItemView& item);
    /// The top item, which stays in the stack; null when there is none.
    Ref<ItemView> TakeLast();
    void Remove(ItemView& item);
    /// Takes the top item off.
    Ref<ItemView> Get();

    /// Calls `then` as soon as the stack holds that many items, at once if it does now.
    void WhenHolding(int count, Action then);

private:
    Vec3 Slot(std::size_t index) const { return Axis::up * (_offset * index); }

    Ref<Transform> _container;
    float _offset = 0;
    /// Stacked items take its orientation.
    Ref<Transform> _itemReferencePoint;
    std::vector<Ref<ItemView>> _items;
    TheSignal<> _onAdd;
};

}  // namespace game
