#include "game/level/level_spawner.hpp"

#include <fmt/format.h>

#include "core/saves/save_paths.hpp"
#include "engine/physics/collider.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/characters/workers_fabric.hpp"
#include "game/items/item_config.hpp"
#include "game/items/items_pool.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/level/level_save_key.hpp"
#include "game/orders/order_point.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/tutorial/level_tutorial.hpp"
#include "game/tutorial/tutorial_steps.hpp"
#include "game/upgrades/executors.hpp"
#include "game/upgrades/level_upgrade.hpp"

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

/// Refuses the later of two components that `key` gives one value. `reason` is worded with that value and
/// with the earlier one's name and place.
template <class T, class Key>
void RefuseShared(const std::vector<Ref<T>>& components, const SceneObject& level, const Key& key,
                  fmt::format_string<const std::string&, const std::string&> reason) {
    std::map<std::string, const T*> seen;
    for (const auto& component : components) {
        const auto [first, added] = seen.try_emplace(key(*component), component.get());
        if (added) continue;
        const SceneObject& earlier = WrittenInLevel(first->second->sceneObject(), level);
        const std::string place = fmt::format("{} at {}", earlier.name(), earlier.source());
        Refuse(component->sceneObject(), level, fmt::format(reason, first->first, place));
    }
}

/// Two components of a level that keep their values under one key of one file would play as one.
void RefuseSharedSaveKeys(SceneObject& level) {
    std::map<std::pair<std::string, std::string>, const Component*> seen;
    for (const auto& owner : level.FindAllBelow<IKeepsLevelSave>(Inactive::Include)) {
        const auto& component = dynamic_cast<const Component&>(*owner);
        const LevelSaveKey saved = owner->levelSaveKey();
        const auto [first, added] = seen.try_emplace({saved.file, saved.key}, &component);
        if (added) continue;
        const SceneObject& earlier = WrittenInLevel(first->second->sceneObject(), level);
        const std::string place = fmt::format("{} at {}", earlier.name(), earlier.source());
        Refuse(component.sceneObject(), level, fmt::format(saved.clash, saved.key, place));
    }
}

/// The milestones of a station are reported by its upgrade's id.
void RefuseSharedUpgradeReports(SceneObject& level, const std::vector<Ref<ProducersUpgradePoint>>& stations) {
    RefuseShared(
        stations, level, [](const ProducersUpgradePoint& station) { return station.id(); },
        "its upgrade has the id {}, as the upgrade of {} has: the milestones of the two would be "
        "reported as one");
}

/// A level's upgrades are saved by id, so of two with one id, buying either would buy both.
void RefuseSharedUpgradeIds(const LevelConfig& config) {
    std::map<std::string, const LevelUpgrade*> seen;
    for (const auto& upgrade : config.upgrades->upgrades()) {
        const auto [first, added] = seen.try_emplace(upgrade->id, upgrade.get());
        if (added) continue;
        if (first->second == upgrade.get())
            throw DataError(fmt::format("{}: id: {}: the upgrade is sold twice in the upgrades of {}",
                                        upgrade->source(), upgrade->id, config.label()));
        throw DataError(
            fmt::format("{}: id: {} is the id of the upgrade at {} too: upgrades are saved by id, "
                        "so buying either would buy both",
                        upgrade->source(), upgrade->id, first->second->source()));
    }
}

/// Far more than a level needs: the shipped ones have 4 stations, 4 counters and 16 upgrades at most.
constexpr std::size_t maxStations = 64, maxCounters = 32, maxUpgrades = LevelUpgradesCollection::mostUpgrades;

/// Each station, counter and upgrade is built as the level loads, and the shop makes a view for each upgrade.
void RefuseCrowded(SceneObject& level, const LevelConfig& config,
                   const std::vector<Ref<ProducersUpgradePoint>>& stations) {
    if (stations.size() > maxStations)
        Refuse(stations[maxStations]->sceneObject(), level,
               fmt::format("a level may have {} stations, and this is one more", maxStations));
    const auto counters = level.FindAllBelow<OrderPoint>(Inactive::Include);
    if (counters.size() > maxCounters)
        Refuse(counters[maxCounters]->sceneObject(), level,
               fmt::format("a level may have {} counters, and this is one more", maxCounters));
    const auto upgrades = config.upgrades->upgrades();
    if (upgrades.size() > maxUpgrades)
        throw DataError(fmt::format("{}: id: {}: the upgrades of {} may be {}, and this is one more",
                                    upgrades[maxUpgrades]->source(), upgrades[maxUpgrades]->id,
                                    config.label(), maxUpgrades));
}

/// Whether it is switched on from the level down, as a producer that earns before anything is bought.
bool OpenFromTheStart(const SceneObject& object, const SceneObject& level) {
    for (const SceneObject* part = &object; part && part != &level; part = part->parent())
        if (!part->isSwitchedOn()) return false;
    return true;
}

/// The zone that a tutorial open from the start asks for first, if its first step is to buy one: its mask
/// then lets nothing else be tapped. Else none.
const BuyZoneStep* FirstZoneOfTheTutorial(SceneObject& level) {
    for (const auto& tutorial : level.FindAllBelow<LevelTutorial>(Inactive::Include)) {
        if (!OpenFromTheStart(tutorial->sceneObject(), level)) continue;
        // At the first launch nothing is bought or upgraded yet, so the first step is the first to run.
        const auto steps = tutorial->sceneObject().FindAllBelow<TutorialStep>();
        if (!steps.empty()) return dynamic_cast<const BuyZoneStep*>(steps.front().get());
    }
    return nullptr;
}

/// The start money must buy a zone, unless some producer earns without one: else nothing could ever be
/// bought, however long the player waited. Where the tutorial asks for a zone first, it must buy that one.
void RefuseUnaffordableStart(SceneObject& level, const LevelConfig& config) {
    const auto zones = level.FindAllBelow<BuyZone>(Inactive::Include);
    const auto cheapest =
        std::ranges::min_element(zones, {}, [](const Ref<BuyZone>& zone) { return zone->price(); });
    const BuyZoneStep* const step = FirstZoneOfTheTutorial(level);
    const BuyZone* const first = step ? &step->zone() : cheapest != zones.end() ? cheapest->get() : nullptr;
    const auto startAmount = static_cast<float>(config.startAmount);
    if (first && first->price() <= startAmount) return;
    const auto producers = level.FindAllBelow<WorkersProduceInteraction>(Inactive::Include);
    if (std::ranges::any_of(producers, [&](const auto& producer) {
            return OpenFromTheStart(producer->sceneObject(), level);
        }))
        return;
    if (!first)
        Refuse(level, level, "no producer is open and no zone sells one, so nothing could ever be earned");
    if (step) {
        const SceneObject& tutorial = WrittenInLevel(step->sceneObject(), level);
        Refuse(
            first->sceneObject(), level,
            fmt::format("its zone costs {}, more than the level's startAmount of {}, and the tutorial ({} at "
                        "{}) asks for it first and lets nothing else be tapped, while no producer is open "
                        "before a zone is bought: the level could never begin",
                        first->price(), config.startAmount, tutorial.name(), tutorial.source()));
    }
    Refuse(
        first->sceneObject(), level,
        fmt::format("its zone, the cheapest of the level, costs {}, more than the level's startAmount of {}, "
                    "and no producer is open before one is bought: nothing could ever be bought",
                    first->price(), config.startAmount));
}

/// "1 counter", "3 counters".
std::string Counted(std::int64_t count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

/// Each customer waits at a counter of their own, and a worker serves one counter at a time, so an upgrade
/// that lets in more customers, or hires more workers, than there are counters would sell nothing.
void RefuseCrowdBeyondCounters(const LevelConfig& config, SceneObject& level) {
    const auto counters = std::ssize(level.FindAllBelow<OrderPoint>(Inactive::Include));
    const auto customers = level.FindBelow<CustomersManager>(Inactive::Include);
    const auto workers = level.FindBelow<WorkersFabric>(Inactive::Include);
    if (customers && counters == 0)
        Refuse(
            level, level,
            "the shop has no counter (an OrderPoint), so no customer could ever order, and the picture never "
            "be painted");
    std::int64_t customersAtOnce = customers ? customers->maxCustomers().startValue() : 0;
    // The fabric hires one as the level starts.
    std::int64_t workersAtOnce = 1;
    const auto refuse = [&](const LevelUpgrade& upgrade, std::string_view does, std::string_view why) {
        throw DataError(fmt::format(
            "{}: executor: {} would {}, but the shop of {} has {} and {}: the upgrade would sell "
            "nothing",
            upgrade.source(), upgrade.id, does, config.label(), Counted(counters, "counter"), why));
    };
    for (const auto& upgrade : config.upgrades->upgrades()) {
        const Component* executor = upgrade->executor.get();
        if (customers && dynamic_cast<const CustomersCountExecutor*>(executor) &&
            ++customersAtOnce > counters)
            refuse(*upgrade, fmt::format("let {} in at once", Counted(customersAtOnce, "customer")),
                   "each customer waits at one");
        if (workers && dynamic_cast<const WorkersCountUpgrade*>(executor) && ++workersAtOnce > counters)
            refuse(*upgrade, fmt::format("bring the workers to {}", workersAtOnce),
                   "a worker serves one at a time");
    }
}

/// A rectangle on the floor, in the level's x and z: its centre, and half of each side as a vector.
struct Footprint {
    Vec2 center;
    Vec2 halfSides[2];

    /// How far it reaches from its centre along a unit axis.
    float Reach(Vec2 axis) const {
        return std::abs(glm::dot(halfSides[0], axis)) + std::abs(glm::dot(halfSides[1], axis));
    }
};

Footprint FootprintOf(const BoxCollider& box, const SceneObject& level) {
    const auto onFloor = [&](Vec3 local) {
        const Vec3 point = level.transform().PointToLocal(box.transform().PointToWorld(local));
        return Vec2(point.x, point.z);
    };
    const Vec3 half = box.size() / 2.0f;
    const Vec2 center = onFloor(box.center());
    return {center,
            {onFloor(box.center() + Vec3(half.x, 0, 0)) - center,
             onFloor(box.center() + Vec3(0, 0, half.z)) - center}};
}

/// How deep two rectangles overlap, along the axis where they overlap least; 0 when they are apart.
float Overlap(const Footprint& a, const Footprint& b) {
    float least = std::numeric_limits<float>::infinity();
    for (const Footprint* side : {&a, &b})
        for (const Vec2& half : side->halfSides) {
            if (half == Vec2(0)) continue;
            const Vec2 axis = glm::normalize(half);
            least = std::min(least,
                             a.Reach(axis) + b.Reach(axis) - std::abs(glm::dot(b.center - a.center, axis)));
        }
    return std::isfinite(least) ? std::max(least, 0.0f) : 0.0f;
}

/// Two stands that overlap on the floor stand in each other. A stand takes the floor that its boxes, to
/// bump into and to tap, cover.
void RefuseOverlappingStands(const SceneObject& level,
                             const std::vector<Ref<ProducersUpgradePoint>>& stations) {
    // Stands may touch: less than this in common is rounding.
    constexpr float touching = 0.01f;
    std::vector<std::vector<Footprint>> footprints;
    for (const auto& station : stations) {
        auto& boxes = footprints.emplace_back();
        for (const auto& box : station->sceneObject().FindAllBelow<BoxCollider>(Inactive::Include))
            boxes.push_back(FootprintOf(*box, level));
    }
    for (std::size_t later = 1; later < stations.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            float overlap = 0;
            for (const auto& a : footprints[earlier])
                for (const auto& b : footprints[later]) overlap = std::max(overlap, Overlap(a, b));
            if (overlap < touching) continue;
            const SceneObject& other = WrittenInLevel(stations[earlier]->sceneObject(), level);
            Refuse(
                stations[later]->sceneObject(), level,
                fmt::format("its stand overlaps the stand of {} at {} by {:.2f}, so the two would stand in "
                            "each other",
                            other.name(), other.source(), overlap));
        }
}

void CheckLevel(const LevelConfig& config, const ItemsCollection* items) {
    SceneObject& level = config.levelTemplate->sceneObject();

    const auto stations = level.FindAllBelow<ProducersUpgradePoint>(Inactive::Include);
    if (stations.empty())
        Refuse(level, level, "the level has no station, so it would never start: add a templates/station");
    RefuseCrowded(level, config, stations);
    RefuseSharedSaveKeys(level);
    RefuseSharedUpgradeReports(level, stations);
    RefuseSharedUpgradeIds(config);
    RefuseUnaffordableStart(level, config);
    RefuseCrowdBeyondCounters(config, level);
    RefuseOverlappingStands(level, stations);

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

/// A level's id names its save folder, so each level is listed once, and no two have one id.
void RefuseSharedLevels(const std::vector<Ref<LevelConfig>>& configs) {
    // By the folder that its id names, the place in the list of the first level that has it.
    std::map<std::string, std::size_t> seen;
    for (std::size_t place = 0; place < configs.size(); ++place) {
        const LevelConfig& config = *configs[place];
        const auto [first, added] = seen.try_emplace(SavePaths::LevelFolderKey(config.id), place);
        if (added) continue;
        const LevelConfig& earlier = *configs[first->second];
        if (&earlier == &config)
            throw std::runtime_error(
                fmt::format("_configs lists {} twice, as its levels {} and {}: the second time it would come "
                            "round finished",
                            config.label(), first->second + 1, place + 1));
        if (earlier.id != config.id)
            throw DataError(fmt::format(
                "{}: id: {} names the save folder of {}, the id of the level at {}, where the storage "
                "ignores case, as a phone's may: the two would share their saves",
                config.source(), config.id, earlier.id, earlier.source()));
        throw DataError(fmt::format(
            "{}: id: {} is the id of the level at {} too: a level's id names its save folder, so the "
            "two would share their saves",
            config.source(), config.id, earlier.source()));
    }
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
    RefuseSharedLevels(_configs);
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
