#pragma once

#include <map>

#include "core/pool/pool.hpp"
#include "game/items/item_view.hpp"
#include "game/prelude.hpp"

namespace game {

class ItemConfig;
class ItemsCollection;

/// A pool of views for each kind of item.
class ItemsPool : public Component, public ISceneModule, public ISceneInitializer {
public:
    static void Describe(Class<ItemsPool>& type);

    ItemView& Get(const ItemConfig& config);
    ItemView& Get(const std::string& id);
    /// Every kind that it has a pool for.
    const ItemsCollection& itemsCollection() const { return *_itemsCollection; }

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

private:
    Ref<ItemsCollection> _itemsCollection;
    int _startSize = 0;
    /// By item id.
    std::map<std::string, Pool<ItemView>> _pools;
};

}  // namespace game
