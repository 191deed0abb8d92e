/*
 * Loads the game's levels one by one and checks by sphere casts that workers walk freely and the
 * player cannot get out, then compares the prices of upgrades with those of the stands they serve.
 * The test parameter is the level's number, which goes into the save before the loading scene
 * starts, so that this scene brings up that level. The last tests work on a copy of the assets
 * instead, move one stand in it and expect the load to refuse or accept the new place.
 */
#include "core/saves/save_paths.hpp"
#include "engine/assets/assets.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/storage/serializer.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/classes.hpp"
#include "game/items/item_config.hpp"
#include "game/level/game_level.hpp"
#include "game/level/level_config.hpp"
#include "game/orders/order_point.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/upgrades/executors.hpp"
#include "game/upgrades/level_upgrade.hpp"
#include "support/engine_test.hpp"
#include "support/levels.hpp"

namespace game {
namespace {

/// Each of the game's levels, with all its stands in place.
class FloorPlanTest : public support::EngineTest, public testing::WithParamInterface<int> {
protected:
    FloorPlanTest() : EngineTest(game::RegisterClasses) {}

    void SetUp() override {
        options.assetsFolder = support::SourceFolder() / "assets";
        Restart();
        // Must come after Restart, which applies the assets folder, and before the load, which
        // picks the level by this number.
        Service<Serializer>().SaveToFile("CurrentLevel", SavePaths::crossLevelDefaultFile, GetParam());
        Service<SceneLoader>().Load("Loading");
        Run(8, 0.1f);
        // Stands not yet bought are inactive, so they are looked up with Inactive::Include and
        // switched on; otherwise the casts would miss furniture that appears later in play.
        for (const auto& stand : All<ProducersUpgradePoint>()) stand->sceneObject().SetActive(true);
        // The mask is taken from the player's layer, and the player is then switched off so that
        // no cast hits the player itself.
        solids = Physics::CollisionMask(At("Stage/Player").layer());
        At("Stage/Player").SetActive(false);
    }

    template <class T>
    std::vector<Ref<T>> All() const {
        return At("Level").FindAllBelow<T>(Inactive::Include);
    }

    /// What a character would bump into on the straight way; empty if nothing.
    std::string ObstacleBetween(Vec3 from, Vec3 to) const {
        constexpr float radius = 0.4f;
        // Raised by 0.5 with a radius of 0.4, the sphere passes 0.1 above a floor at height 0 and
        // does not report it. The two points must differ, as a zero vector has no direction to
        // normalize.
        const Ray way{from + Axis::up * 0.5f, Normalized(to - from)};
        const auto hit = Physics::SphereCast(way, radius, glm::distance(from, to), solids);
        return hit ? hit->collider->label() : "";
    }

    static Vec3 SpotOf(const BaseInteractionPlace& place) { return place.interactPoint().position(); }

    LayerMask solids;
};

TEST_P(FloorPlanTest, WorkersWalkClearOfTheFurniture) {
    // Without these minimums the loops below could run over nothing and pass.
    ASSERT_GE(All<OrderPoint>().size(), 2u);
    ASSERT_GE(All<ProducerInteractionPlace>().size(), 4u);
    for (const auto& counter : All<OrderPoint>())
        for (const auto& machine : All<ProducerInteractionPlace>())
            EXPECT_EQ(ObstacleBetween(SpotOf(counter->workersPlace()), SpotOf(*machine)), "")
                << "from " << counter->label() << " to " << machine->label();
}

TEST_P(FloorPlanTest, ThePlayerIsWalledInOnEverySide) {
    // Both starts are in the level's own space, so a level that is moved or turned is still tested
    // from the same spots.
    for (const Vec3& start : {Vec3(0, 0, -2), Vec3(0, 0, 4.5f)}) {
        const Vec3 from = At("Level").transform().PointToWorld(start);
        // Headings 0 to 350 make 36 casts from each start; a gap that the 0.4 sphere fits through
        // for 20 units fails with its heading.
        for (float heading = 0; heading < 360; heading += 10)
            EXPECT_NE(ObstacleBetween(from, from + Euler({0, heading, 0}) * Axis::forward * 20.0f), "")
                << heading;
    }
}

// Else a player who has not bought a stand may well be offered its upgrades, and buy what does nothing.
TEST_P(FloorPlanTest, AnUpgradeForAStandCostsMoreThanTheStandsZone) {
    // Keyed by the config's address, so a stand and an upgrade match when they refer to the same
    // loaded item, not merely to equal ones.
    std::map<const ItemConfig*, const BuyZone*> zones;
    for (const auto& zone : All<BuyZone>())
        for (const auto& unlocked : zone->unlockedObjects())
            if (const auto stand = unlocked->FindOwn<ProducersUpgradePoint>())
                zones[&stand->itemConfig()] = zone.get();

    int checked = 0;
    for (const auto& upgrade :
         At("Level").FindBelow<GameLevel>(Inactive::Include)->config().upgrades->upgrades()) {
        const ItemConfig* item = upgrade->executor->item();
        // An executor without an item serves no particular stand, so there is no zone to compare
        // it with.
        if (!item) continue;
        ++checked;
        const auto zone = zones.find(item);
        if (zone == zones.end()) {
            ADD_FAILURE() << upgrade->id << " is for " << item->id << ", which no stand of the level makes";
            continue;
        }
        EXPECT_GT(upgrade->price, zone->second->price())
            << upgrade->id << " against " << zone->second->config().name;
    }
    // Guards against a pass in which hardly an upgrade was compared.
    EXPECT_GE(checked, 4);
}

// The end of Range is excluded: three levels would run as 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Levels, FloorPlanTest,
                         testing::Range(0, static_cast<int>(support::GameLevels().size())));

/// The game's own assets, with meadow's brush station placed anew.
class StandPlacementTest : public support::EngineTest {
protected:
    StandPlacementTest() : EngineTest(game::RegisterClasses) {
        std::filesystem::copy(support::SourceFolder() / "assets", assetsFolder.path(),
                              std::filesystem::copy_options::recursive);
        options.assetsFolder = assetsFolder.path();
        _shop = assetsFolder.Read("levels/meadow/shop.yaml");
    }

    // Starts from the text kept in _shop rather than from the file, so a second placement does not
    // build on the first.
    void LoadWithBrushesAt(const std::string& placement) {
        const std::string shipped = "position: [3.7, 0, -1.9]\n    rotation: [0, 180, 0]";
        std::string shop = _shop;
        // If the shipped text is not found, replace throws std::out_of_range, so a changed asset
        // fails the test rather than leaving the stand where it was.
        shop.replace(shop.find(shipped), shipped.size(), placement);
        assetsFolder.Write("levels/meadow/shop.yaml", shop);
        Restart();
        assets().LoadScene("scenes/GameScene");
    }

private:
    std::string _shop;
};

TEST_F(StandPlacementTest, StandsThatOverlapOnTheFloorAreRefusedNamingBoth) {
    const std::pair<const char*, const char*> cases[] = {
        // Behind the crayons' stand, a row's 2.6 away as the floor's tiles are.
        {"position: [-3.7, 0, -4.5]", "by 1.10"},
        // Across the aisle, turned to lie along it.
        {"position: [-1.5, 0, -1.9]\n    rotation: [0, 90, 0]", "by 0.75"},
    };
    for (const auto& [placement, overlap] : cases) {
        SCOPED_TRACE(placement);
        EXPECT_THAT([&] { LoadWithBrushesAt(placement); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format(
                        "levels/meadow/shop.yaml:26: BrushStation: its stand overlaps the stand of "
                        "CrayonStation at levels/meadow/shop.yaml:12 {}",
                        overlap))));
    }
}

// The exact limit of the rule: -1.9 less the depth of 3.7 is -5.6, so the two stands share an edge
// and overlap by 0.
TEST_F(StandPlacementTest, StandsMayTouch) {
    // A stand is 3.7 deep.
    EXPECT_NO_THROW(LoadWithBrushesAt("position: [-3.7, 0, -5.6]\n    rotation: [0, 180, 0]"));
}

}  // namespace
}  // namespace game
