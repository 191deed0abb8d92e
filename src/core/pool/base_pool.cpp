/*
 * Keeps idle items in a first-in, first-out queue, with a record by slot of which are queued.
 */
#include "core/pool/base_pool.hpp"

#include "core/modules/modules.hpp"

namespace core {

Component& BasePool::Clone(const Component& original) const {
    Component& item = Instantiate(original, {.parent = _parent, .position = Vec3(), .rotation = Quat()});
    if (_inject) Modules::Initialize(item.sceneObject());
    return item;
}

Component* BasePool::Dequeue() {
    while (!_items.empty()) {
        // Copied, because `pop_front` destroys the queued reference.
        const Ref<Component> item = _items.front();
        _items.pop_front();
        if (!item) continue;
        // Clears the record, so that the item's next return queues it again.
        _queued[item.handle().slot] = {};
        return item.get();
    }
    return nullptr;
}

void BasePool::HandOut(Component& item) {
    item.sceneObject().SetActive(true);
    if (auto* listener = dynamic_cast<IOnPoolGet*>(&item)) listener->OnGet();
}

void BasePool::TakeBack(Component& item) {
    item.sceneObject().SetActive(false);
    Transform& transform = item.transform();
    transform.SetParent(_parent, Keep::Local);
    transform.SetLocalPosition(Vec3());
    transform.SetLocalRotation(Quat());
    transform.SetLocalScale(1);
    if (auto* listener = dynamic_cast<IOnPoolReturn*>(&item)) listener->OnReturn();

    // The first return finds another handle or an empty one, stores its own and queues the item. A
    // second return before `Dequeue` finds its own handle and adds nothing. The whole handle is
    // compared, not just the slot.
    const Handle handle = item.handle();
    if (std::exchange(_queued[handle.slot], handle) != handle) _items.emplace_back(item);
}

}  // namespace core
