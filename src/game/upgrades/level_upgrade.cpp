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
        std::ranges::copy(collection->upgrades(), std::back_inserter(all));
    return all;
}

void LevelUpgradesCollection::Loaded() {
    if (Nests(*this)) throw std::invalid_argument("a collection cannot contain itself");
    RefuseResoldExecutors(upgrades());
}

bool LevelUpgradesCollection::Nests(const LevelUpgradesCollection& collection) const {
    return std::ranges::any_of(_collections, [&](const auto& nested) {
        return nested && (nested.get() == &collection || nested->Nests(collection));
    });
}

}  // namespace game
