#include "game/level/level_spawner.hpp"

#include <fmt/format.h>

#include "core/saves/save_paths.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/items/item_config.hpp"
#include "game/items/items_pool.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"

namespace game {
namespace {

/// What the level itself names, such as a station, rather than the stand inside its template.
const SceneObject& WrittenInLevel(const SceneObject& object, const SceneObject& level) {
    const SceneObject* written = &object;
    while (written->parent() && written->parent() != &level) written = written->parent();
    return written->parent() ? *written : level;
}

[[noreturn]] void Refuse(const SceneObject& object, const SceneObject& level, std::string_view reason) {
    const SceneObject& written = WrittenInLevel(object, level);
    throw DataError(fmt::format("{}: {}: {}", written.source(), written.name(), reason));
}

void CheckLevel(const LevelConfig& config, const ItemsCollection* items) {
    SceneObject& level = config.levelTemplate->sceneObject();

    const auto stations = level.FindAllBelow<ProducersUpgradePoint>(Inactive::Include);
    if (stations.empty())
        Refuse(level, level, "the level has no station, so it would never start: add a templates/station");

    Ref<BuyZone> cheap;
    for (const auto& zone : level.FindAllBelow<BuyZone>(Inactive::Include)) {
        if (zone->price() > static_cast<float>(config.startAmount)) continue;
        if (cheap)
            Refuse(zone->sceneObject(), level,
                   fmt::format("its zone costs {}, within the level's startAmount of {} like the zone of {}: "
                               "only the first station's may be, so that the start money cannot go on "
                               "another and leave the first unbought",
                               zone->price(), config.startAmount,
                               WrittenInLevel(cheap->sceneObject(), level).name()));
        cheap = zone;
    }

    if (!items) return;
    const auto listed = [&](const ItemConfig& item) {
        return std::ranges::any_of(items->items, [&](const auto& kind) { return kind->id == item.id; });
    };
    const auto refuseUnlisted = [&](const Component& station, const ItemConfig& item) {
        if (!listed(item))
            Refuse(station.sceneObject(), level,
                   fmt::format("it makes {}, which {} does not list", item.id,
                               items->label().empty() ? "the items pool's collection" : items->label()));
    };
    for (const auto& station : stations) refuseUnlisted(*station, station->itemConfig());
    for (const auto& producer : level.FindAllBelow<WorkersProduceInteraction>(Inactive::Include))
        refuseUnlisted(*producer, producer->config());
}

}  // namespace

void LevelSpawner::Describe(Class<LevelSpawner>& type) {
    type.Field("_configs", &LevelSpawner::_configs).Required();
    type.Check<&LevelSpawner::CheckLevels>();
    // The level must be in the scene, still asleep, when the container scans it.
    type.WakeOrder(WakeOrders::beforeSceneScan);
}

void LevelSpawner::CheckLevels() const {
    const SceneObject* root = &sceneObject();
    while (root->parent()) root = root->parent();
    const auto pool = root->FindBelow<ItemsPool>(Inactive::Include);
    for (const auto& config : _configs) CheckLevel(*config, pool ? &pool->itemsCollection() : nullptr);
}

SavedCount& LevelSpawner::currentLevelIndex() {
    if (!_currentLevelIndex) _currentLevelIndex.emplace("CurrentLevel", SavePaths::crossLevelDefaultFile);
    return *_currentLevelIndex;
}

void LevelSpawner::Initialize() {
    _levelInstance->sceneObject().SetActive(true);
}

void LevelSpawner::Created() {
    const auto index = std::min<std::size_t>(currentLevelIndex().value(), _configs.size() - 1);
    const GameLevel& levelTemplate = *_configs[index]->levelTemplate;
    levelTemplate.sceneObject().SetActive(false);
    _levelInstance = Instantiate(levelTemplate);
    _levelInstance->onComplete.Once(this, [this] { currentLevelIndex().Increment(); });
}

}  // namespace game
