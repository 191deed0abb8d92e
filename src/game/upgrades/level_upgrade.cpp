#include "game/upgrades/level_upgrade.hpp"

#include "engine/render/texture.hpp"
#include "game/upgrades/executors.hpp"

namespace game {

void LevelUpgrade::Describe(Class<LevelUpgrade>& type) {
    type.Field("id", &LevelUpgrade::id).Required();
    type.Field("name", &LevelUpgrade::name);
    type.Field("description", &LevelUpgrade::description);
    type.Field("icon", &LevelUpgrade::icon);
    type.Field("price", &LevelUpgrade::price).Required().Range(1);
    type.Field("executor", &LevelUpgrade::executor).Required();
}

void LevelUpgradesCollection::Describe(Class<LevelUpgradesCollection>& type) {
    type.Field("_upgrades", &LevelUpgradesCollection::_upgrades);
    type.Field("_collections", &LevelUpgradesCollection::_collections);
}

std::vector<Ref<LevelUpgrade>> LevelUpgradesCollection::upgrades() const {
    auto all = _upgrades;
    for (const auto& collection : _collections)
        std::ranges::copy(collection->upgrades(), std::back_inserter(all));
    return all;
}

void LevelUpgradesCollection::Loaded() {
    if (Nests(*this)) throw std::invalid_argument("a collection cannot contain itself");
}

bool LevelUpgradesCollection::Nests(const LevelUpgradesCollection& collection) const {
    return std::ranges::any_of(_collections, [&](const auto& nested) {
        return nested && (nested.get() == &collection || nested->Nests(collection));
    });
}

}  // namespace game
