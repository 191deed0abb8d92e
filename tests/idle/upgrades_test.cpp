/*
 * Checks how upgrade models gain levels, save them and turn them into values. A spawned controller
 * gathers upgrades from its own list and from a sub-collection, then gives out one model per id.
 * Tests that involve saving restart the engine and open a new controller, so the level can come
 * only from the files.
 */
#include "engine/storage/serializer.hpp"
#include "idle/idle_test.hpp"
#include "idle/upgrades/upgrades_controller.hpp"

namespace idle {
namespace {

struct Extras : UpgradesSubCollection {
    static void Describe(Class<Extras>& type) { type.Field("list", &Extras::list); }
    std::vector<Ref<Upgrade>> GetUpgrades() const override { return list; }
    std::vector<Ref<Upgrade>> list;
};

class UpgradesTest : public IdleTest {
protected:
    // Registered before Open, whose text creates an Extras by its class name.
    UpgradesTest() { Register<Extras>(); }

    UpgradesController& Open() {
        return *Spawn(R"(
            components:
              UpgradesController:
                _collection:
                  _upgrades: [{id: speed, maxLevel: 2, valueConfig: {formula: Preset, presetValues: [7.9, -2.5, 3e9]}}]
                  _subCollections: [{class: Extras, list: [{id: speed, maxLevel: 9}, {id: size, maxLevel: 1}]}])")
                    .FindOwn<UpgradesController>();
    }
};

TEST_F(UpgradesTest, AModelRisesToItsHighestLevelAndRemembersIt) {
    UpgradeModel& speed = Open().GetModel("speed");
    for (int tries = 0; tries < 4; ++tries) speed.LevelUp();
    EXPECT_EQ(speed.level(), 2);
    EXPECT_EQ(speed.onUpgrade.dispatchCount(), 2);
    speed.SetLevel(1);
    // SetLevel changes the level without a dispatch, so the count stays at the two successful
    // LevelUp calls out of four.
    EXPECT_EQ(speed.onUpgrade.dispatchCount(), 2);

    KillAndRestart();
    EXPECT_EQ(Open().GetValue("speed"), -2.5f);
    EXPECT_EQ(engine::Serializer(dataFolder.path()).Load("speed", "Saves/CrossLevel/Default.save", 0), 1);
}

TEST_F(UpgradesTest, ASavedLevelBeyondItsTableTakesTheGoodCopysKeepingAsMuchAsTheTableAllows) {
    // The highest level of "speed" is 2; 0 is no good copy.
    const std::tuple<int, int, int> cases[] = {{-1, 0, 0}, {3, 0, 0}, {-1, 2, 2},
                                               {3, 1, 1},  {3, 5, 2}, {-1, 5, 2}};
    for (const auto& [saved, goodCopy, level] : cases) {
        SCOPED_TRACE(saved);
        KillAndRestart();
        const auto levels = [](int speed) { return fmt::format(R"({{"speed": {}}})", speed); };
        dataFolder.Write("Saves/CrossLevel/Default.save", levels(saved));
        // A good copy left by the previous case would otherwise be read in the cases that have
        // none.
        std::filesystem::remove(dataFolder.path() / "Saves/CrossLevel/Default.save.good");
        if (goodCopy) dataFolder.Write("Saves/CrossLevel/Default.save.good", levels(goodCopy));
        EXPECT_EQ(Open().GetModel("speed").level(), level);
        // The repaired level must also be written back; -9 would show that the key is missing.
        EXPECT_EQ(engine::Serializer(dataFolder.path()).Load("speed", "Saves/CrossLevel/Default.save", -9),
                  level);
    }
}

TEST_F(UpgradesTest, AnIdHasOneModelOfTheFirstUpgradeThatBearsIt) {
    UpgradesController& controller = Open();
    const auto upgrades = controller.upgrades();
    ASSERT_EQ(upgrades.size(), 3u);
    // upgrades() keeps both entries for "speed", but the second one, with maxLevel 9, leads to the
    // model built from the first, with maxLevel 2.
    EXPECT_EQ(&controller.GetModel(*upgrades[1]), &controller.GetModel("speed"));
    EXPECT_EQ(controller.GetModel("speed").maxLevel(), 2);
    EXPECT_EQ(controller.GetModel("size").maxLevel(), 1);
    EXPECT_THROW(controller.GetModel("luck"), std::invalid_argument);
}

TEST_F(UpgradesTest, WholeValuesAreTruncatedTowardZero) {
    const Upgrade& speed = *Open().upgrades().front();
    EXPECT_EQ(speed.GetValueInt(0), 7);
    // Rounding down would give -3 here.
    EXPECT_EQ(speed.GetValueInt(1), -2);
    // 3e9 doesn't fit a 32-bit int; the lowest int is expected, which a float holds exactly.
    EXPECT_EQ(speed.GetValueInt(2), -2147483648.0f);
}

}  // namespace
}  // namespace idle
