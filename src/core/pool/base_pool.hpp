#pragma once

#include <deque>
#include <unordered_map>

#include "core/pool/pool_item.hpp"

namespace core {

/// The part of a pool that does not depend on its items' class.
class BasePool : public Object {
protected:
    BasePool(Ref<Transform> parent, bool inject) : _parent(parent), _inject(inject) {}

    /// A copy under the parent, wired if the pool injects.
    Component& Clone(const Component& original) const;
    /// The item that has been idle longest, or null. Those destroyed meanwhile are dropped.
    Component* Dequeue();
    static void HandOut(Component& item);
    void TakeBack(Component& item);

private:
    Ref<Transform> _parent;
    bool _inject;
    std::deque<Ref<Component>> _items;
    /// By slot, the item that is in the queue. Entries are emptied rather than erased, to spare allocations.
    std::unordered_map<std::uint32_t, Handle> _queued;
};

}  // namespace core
