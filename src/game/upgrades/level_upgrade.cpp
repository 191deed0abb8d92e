#include "game/upgrades/level_upgrade.hpp"

#include <fmt/format.h>

#include "engine/render/texture.hpp"
#include "game/upgrades/executors.hpp"

namespace game {
namespace {

/// Of two upgrades that share an executor which replaces its own effect, the later would be paid for and
/// change nothing.
void RefuseResoldExecutors(const std::vector<Ref<LevelUpgrade>>& upgrades) {
    std::map<const LevelUpgradeExecutor*, const LevelUpgrade*> sellers;
    for (const auto& upgrade : upgrades) {
        if (!upgrade->executor || !upgrade->executor->replacesItself()) continue;
        const auto [first, added] = sellers.try_emplace(upgrade->executor.get(), upgrade.get());
        // One upgrade listed twice is refused for its id, which is sold twice.
        if (added || first->second == upgrade.get()) continue;
        throw DataError(fmt::format(
            "{}: executor: {} sells {}, as {} at {} does: it replaces what it did before, so the later "
            "purchase would change nothing; give each upgrade an executor of its own",
            upgrade->source(), upgrade->id, upgrade->executor->sceneObject().name(), first->second->id,
            first->second->source()));
    }
}

}  // namespace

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
        // One that brings none may still nest, many times over, more that bring none.
        if (collection->_count != 0u) std::ranges::copy(collection->upgrades(), std::back_inserter(all));
    return all;
}

/// Each nesting copies all that the nested one holds, and a collection may name another many times over: so
/// they are counted as they are read, and refused before the copies could grow. What a collection lists
/// itself is as long as its file, and the level counts it.
void LevelUpgradesCollection::Read(const Data& data) {
    Asset::Read(data);
    std::size_t nestedCount = 0;
    const auto named = data.Find("_collections");
    const auto entries = named ? named->items() : std::vector<Data>();
    for (std::size_t i = 0; i < _collections.size(); ++i) {
        const auto& nested = _collections[i];
        if (!nested) continue;
        // Only one that contains this collection, and so is reading it, can still be being read.
        if (!nested->_count)
            entries[i].Fail(nested.get() == this
                                ? "a collection cannot contain itself"
                                : fmt::format("{} contains this collection, so it would contain itself",
                                              nested->label()));
        nestedCount += *nested->_count;
        if (nestedCount > mostUpgrades)
            entries[i].Fail(
                fmt::format("with this one the collections nested here bring {} upgrades, more than "
                            "the {} that a level may sell",
                            nestedCount, mostUpgrades));
    }
    _count = _upgrades.size() + nestedCount;
}

void LevelUpgradesCollection::Loaded() {
    RefuseResoldExecutors(upgrades());
}

}  // namespace game
