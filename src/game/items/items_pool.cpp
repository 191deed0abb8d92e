/*
 * Builds a pool for each item id and then serves views from it. Initialize has to run before the
 * first Get, which throws for an id without a pool.
 */
#include "game/items/items_pool.hpp"

#include "game/items/item_config.hpp"

namespace game {

void ItemsPool::Describe(Class<ItemsPool>& type) {
    type.Field("_itemsCollection", &ItemsPool::_itemsCollection).Required();
    type.Field("_startSize", &ItemsPool::_startSize).Range(0, 1000);
}

ItemView& ItemsPool::Get(const ItemConfig& config) {
    return Get(config.id);
}

ItemView& ItemsPool::Get(const std::string& id) {
    const auto pool = _pools.find(id);
    if (pool == _pools.end()) throw std::invalid_argument("the items collection has no item \"" + id + "\"");
    return *pool->second.Get();
}

void ItemsPool::Initialize() {
    // try_emplace keeps a pool that is already there, so of two items with the same id the first
    // one's template is used.
    for (const auto& item : _itemsCollection->items)
        _pools.try_emplace(item->id, item->viewTemplate, transform(), _startSize, false)
            .first->second.Initialize();
}

}  // namespace game
