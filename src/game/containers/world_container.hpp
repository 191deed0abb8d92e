#pragma once

#include "core/modifiers/modified_value.hpp"
#include "game/prelude.hpp"

namespace game {

/// The registered things of one kind. Their order settles every search for "the first".
template <class T>
class WorldContainer {
public:
    const std::vector<Ref<T>>& items() const { return _items; }
    /// Everything announced with `FutureAdd`, registered yet or not.
    const std::vector<Ref<T>>& allItems() const { return _allItems; }

    void Add(T& instance) {
        if (Append(_items, instance)) onAdd.Dispatch(instance);
    }

    void FutureAdd(T& instance) { Append(_allItems, instance); }

    void Remove(T& instance) {
        if (std::erase(_items, Ref<T>(instance)) > 0) onRemove.Dispatch(instance);
    }

    TheSignal<T&> onAdd;
    TheSignal<T&> onRemove;

private:
    static bool Append(std::vector<Ref<T>>& list, Ref<T> instance) {
        if (std::ranges::find(list, instance) != list.end()) return false;
        list.push_back(instance);
        return true;
    }

    std::vector<Ref<T>> _items;
    std::vector<Ref<T>> _allItems;
};

template <class T>
class SpeedContainer : public WorldContainer<T> {
public:
    /// Only its modifiers matter: they apply to each member's own figure.
    ModifiedValue<float> speed;
};

}  // namespace game
