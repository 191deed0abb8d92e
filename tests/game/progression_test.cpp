/*
 * Takes a shop through its purchases and progress: zones, stations, collections of upgrades,
 * boosts, renovations, cheats and the tutorial. OpenWith opens the shop and sets the wallet, so
 * each expected amount follows from the prices alone. Opening it again in the same test acts as a
 * restart, after which saved effects must be back without being paid for, announced or boxed a
 * second time. Clicks go through the same buttons that a player uses, and badges, labels and
 * checkpoints tell what came of them.
 */
#include <fmt/format.h>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/characters/character_movement.hpp"
#include "game/characters/worker.hpp"
#include "game/level/camera_swipe_controller.hpp"
#include "game/level/level_starter.hpp"
#include "game/producers/upgrade_messages.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/shop_test.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrades_controller.hpp"
#include "idle/entities/entities_movement.hpp"
#include "kit/hud/hud.hpp"

namespace game {
namespace {

/// No customer comes, so the wallet holds just what a test puts there.
class ProgressionTest : public ShopTest {
protected:
    // Runs before a test opens the shop, so the first launch already has the changed template.
    ProgressionTest() { Edit("templates/first", "_maxCustomers: 1", "_maxCustomers: 0"); }

    void OpenWith(float money) {
        Open();
        Step();
        // Replaces whatever amount the save has brought back, also on a restart.
        wallet().SetNewAmount(money);
    }

    LevelUpgradePopup& shop() const { return Get<LevelUpgradePopup>("Screen/Shop"); }
    // The index counts all rows, sold ones included, so it stays the same while rows disappear
    // from the list.
    void BuyRow(int index) { Click(shop().views().at(index)->sceneObject()); }
    std::vector<int> pricesOnShow() const {
        std::vector<int> prices;
        // Takes active rows only, so a row that was sold or is held back is missing from the
        // result.
        for (const auto& row : Active<LevelUpgradeView>("Screen/Shop")) prices.push_back(row->price());
        return prices;
    }

    bool swipeBlocked() const { return Modules::Get<CameraSwipeController>()->blocker.isBlocked(); }
    // Applied to a base of 1, the modifiers give the bare factor: 1 when nothing speeds up the
    // walking.
    float walkingFactor() const { return Modules::Get<EntitiesMovement>()->speed.Calculate(1); }

    const std::string stand = "Level/Apples/Stand/";
    // Built from stand, which has to be declared first because members are initialised in the
    // order of their declaration.
    const std::string card = stand + "Popup/Content/";
};

TEST_F(ProgressionTest, AZoneIsPaidForOnceAndItsStandComesInABox) {
    const std::string zone = "Level/Berries/Zone/";
    // One short of the price of 50, so the first click buys nothing and throws no box.
    OpenWith(49);
    Popup(zone + "Popup").Show();
    EXPECT_EQ(TextOf(zone + "Popup/Content/Buy/Label"), "50");
    EXPECT_FALSE(Shows(zone + "Badge"));
    Click(zone + "Popup/Content/Buy");
    EXPECT_EQ(boxes(), 0);

    wallet().Earn(1);
    EXPECT_TRUE(Shows(zone + "Badge"));
    Click(zone + "Popup/Content/Buy");
    EXPECT_EQ(wallet().amount(), 0);
    EXPECT_FALSE(IsActive("Level/Berries/Zone"));
    EXPECT_FALSE(swipeBlocked()) << "the popup has gone with its zone";
    EXPECT_THAT(checkpoints(), Contains("BuyZone_first_berries"));
    Run(1);
    EXPECT_THAT(PlaceOf("Systems/Boxes/Box"), IsAt(3, 0, -1));
    // The zone is paid for, but the berry machine counts only once its box has been opened.
    EXPECT_THAT(world().producers(), SizeIs(1));
    OpenBox();
    EXPECT_THAT(world().producers(), SizeIs(2));

    // After a restart the stand is there at once, with no zone to pay and no box to open.
    Open();
    EXPECT_THAT(world().producers(), SizeIs(2));
    EXPECT_FALSE(IsActive("Level/Berries/Zone"));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(ProgressionTest, AFirstShowBoxFallsUntilItIsOpenedAndThenItsObjectStays) {
    SwitchOn("Gift");
    // The box is left closed on both launches, so the second launch has to throw it again.
    for (int launch = 0; launch < 2; ++launch) {
        OpenWith(0);
        EXPECT_FALSE(IsActive("Level/Gift/Present"));
        EXPECT_EQ(boxes(), 1);
    }
    OpenBox();
    OpenWith(0);
    EXPECT_TRUE(IsActive("Level/Gift/Present"));
    EXPECT_EQ(boxes(), 0);
}

TEST_F(ProgressionTest, AStationsPopupFollowsItsUpgrades) {
    // Joins the card's labels into one string, so that a single comparison covers them.
    const auto lines = [&] {
        std::string text;
        for (const char* line : {"Name", "Level", "Income", "Price", "Time"})
            text += TextOf(card + line) + "|";
        return text;
    };
    OpenWith(30);
    EXPECT_TRUE(Shows(stand + "Badge"));
    Click(stand + "Tap");
    // The badge says that an upgrade can be paid for, and it gives way while the popup is open.
    EXPECT_FALSE(Shows(stand + "Badge"));
    EXPECT_EQ(lines(), "Apple|Level 1|4|10|2.0s|");

    apples().onChange.On(Note("change"));
    Click(card + "Buy");
    EXPECT_THAT(heard, SizeIs(1));
    Run(0.4f);
    // One upgrade of the two that lead from level 1 to the milestone at level 3.
    EXPECT_EQ(Get<Slider>(stand + "Popup/Content").value(), 0.5f);
    Click(card + "Buy");
    // The first two upgrades cost 10 and 20 and use up the 30, so this third click buys nothing.
    Click(card + "Buy");
    EXPECT_EQ(lines(), "Apple|Level 3|12|30|2.0s|");
    EXPECT_EQ(wallet().amount(), 0);
    const auto stars = Active<Image>(card + "Stars");
    ASSERT_THAT(stars, SizeIs(2));
    EXPECT_EQ(stars[0]->color, Colors::white);
    // One star for each milestone: level 3 is reached, level 5 is not.
    EXPECT_EQ(stars[1]->color, Colors::black);

    wallet().Earn(30);
    EXPECT_FALSE(Shows(stand + "Badge"));
    // A second tap on the stand closes the popup, and the badge comes back because 30 pays for the
    // next level.
    Click(stand + "Tap");
    EXPECT_TRUE(Shows(stand + "Badge"));
}

TEST_F(ProgressionTest, TapsOnAHidingPopupNeverUpgradePastTheLastLevel) {
    Store("first/ProducersUpgrade.save", "apple_upgradeLevel", 4);
    OpenWith(1000);
    Click(stand + "Tap");
    // This tap starts to hide the popup, so the clicks on Buy below reach it on its way out.
    Click(stand + "Tap");
    Click(card + "Buy");
    Click(card + "Buy");
    EXPECT_EQ(apples().upgradeLevel().value(), 5);
    // The first click buys the last level for 50. The second finds nothing left to sell and must
    // not charge: 1000 - 50 = 950.
    EXPECT_EQ(wallet().amount(), 950);
    // The money is there, but no level is left to spend it on.
    EXPECT_FALSE(Shows(stand + "Badge"));
    Click(stand + "Tap");
    EXPECT_TRUE(IsActive(card + "Buy/Max"));
}

TEST_F(ProgressionTest, MilestonesAreCelebratedOnceAndRestoredInSilence) {
    const auto messages = [&] { return Active<UpgradeMessageView>(stand + "Messages").size(); };
    const auto paint = [&](int index) {
        return Get<Renderer>("Level/Apples/Stand").sharedMaterials().at(index)->GetColor("_AlbedoColor");
    };
    OpenWith(0);
    EXPECT_EQ(paint(1), Color(0, 1, 0, 1));
    apples().Upgrade();
    // Two upgrades from level 1 make level 3, the first milestone. The next one reaches level 4
    // and is not celebrated.
    apples().Upgrade();
    Run(1);
    EXPECT_EQ(messages(), 1u);
    apples().Upgrade();
    Run(1);
    EXPECT_EQ(messages(), 0u);
    EXPECT_FALSE(IsActive(stand + "Flag"));

    // Level 5, the second milestone. Its extra machine comes in a box and stays off until that is
    // opened.
    apples().Upgrade();
    EXPECT_FALSE(IsActive(stand + "Spare"));
    OpenBox();
    // The first pass checks the state as it was earned, the second the same state after a restart.
    // The checkpoints must not be logged again either.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_EQ(income().GetIncome(apples().itemConfig()), 16);
        EXPECT_TRUE(IsActive(stand + "Flag"));
        EXPECT_THAT(world().producers(), SizeIs(2));
        EXPECT_THAT(world().producersContainer.allItems(), SizeIs(4));
        EXPECT_EQ(paint(0), Color(1, 0, 0, 1));
        EXPECT_EQ(paint(1), Color(0, 0, 1, 1));
        EXPECT_EQ(Stored("first/Renovate", "Renovate_Level"), 3);
        EXPECT_EQ(boxes() + messages(), 0u);
        EXPECT_THAT(checkpoints(),
                    ElementsAre("first_Started", "apples_first_Milestone_3", "apples_first_Milestone_5"));
        OpenWith(0);
    }
}

TEST_F(ProgressionTest, EveryUpgradeIsSoldOnceAndARestartRebuildsItsEffect) {
    OpenWith(2000);
    Click("Screen/Upgrades");
    EXPECT_THAT(pricesOnShow(), ElementsAre(100, 200, 300, 400, 500));
    EXPECT_TRUE(Shows("Screen/Upgrades/Badge"));
    BuyRow(0);
    // The same row clicked twice is charged once: 2000 - 100 = 1900.
    BuyRow(0);
    EXPECT_EQ(wallet().amount(), 1900);
    EXPECT_EQ(shop().GetLowestPrice(), 200);
    // A sold row stays in view for a moment before it leaves the list.
    Wait(0.55f);
    EXPECT_THAT(pricesOnShow(), ElementsAre(200, 300, 400, 500));

    for (int row = 1; row < 5; ++row) BuyRow(row);
    // The worker has been paid for but is still in its box, so the count goes up only after
    // OpenBox.
    EXPECT_THAT(world().workers(), SizeIs(1));
    OpenBox();
    for (int launch = 0; launch < 2; ++launch) {
        // The template allows 0 customers here, so this 1 comes from the upgrade.
        EXPECT_EQ(customers().maxCustomers().Value(), 1);
        ASSERT_THAT(world().workers(), SizeIs(2));
        for (const auto& worker : world().workers()) EXPECT_EQ(worker->movement->speed().Value(), 20);
        EXPECT_EQ(appleTime(), 1.5f);
        EXPECT_EQ(income().GetIncome(apples().itemConfig()), 4);
        // Customers may come now, so the wallet is cleared right before the sale, and the amount
        // below holds that sale alone.
        wallet().SetNewAmount(0);
        income().Sell(apples().itemConfig());
        // The bonus is added when the item is sold, not to the income that is quoted: 4 * 1.2 =
        // 4.8.
        EXPECT_FLOAT_EQ(wallet().amount(), 4.8f);
        EXPECT_FALSE(IsActive("Screen/Upgrades"));
        EXPECT_EQ(boxes(), 0);
        OpenWith(0);
    }
}

// A collection copies all that it nests: a few lines could ask for a shop without end, or one that never
// ends.
TEST_F(ProgressionTest, ACollectionThatNestsItselfOrTooManyIsRefusedAtTheLineThatDoes) {
    std::string doubling = "D1: {_upgrades: [{id: d, price: 10, executor: templates/parts#Hire}]}\n";
    // Each collection nests the one before it twice, so Dn brings 2^(n-1) upgrades: D9 has 256,
    // D10 has 512. Pair adds D1 to D9 and goes over the limit by just one.
    for (int count = 2; count <= 10; ++count)
        doubling +=
            fmt::format("D{0}: {{_collections: [configs/shop#D{1}, configs/shop#D{1}]}}\n", count, count - 1);
    // What the shop's collection nests first, what follows the file, and the refusal.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Upgrades", "", "configs/shop.yaml:15: _collections: a collection cannot contain itself"},
        {"More", "More: {_collections: [configs/shop#Upgrades]}",
         "configs/shop.yaml:19: _collections: configs/shop#Upgrades contains this collection, so it would "
         "contain itself"},
        {"Loop", "Loop: {_collections: [configs/shop#Back]}\nBack: {_collections: [configs/shop#Loop]}",
         "configs/shop.yaml:20: _collections: configs/shop#Loop contains this collection"},
        {"D10", doubling,
         "configs/shop.yaml:28: _collections: with this one the collections nested here bring 512 upgrades, "
         "more "
         "than the 256 that a level may sell"},
        {"Pair", doubling + "Pair: {_collections: [configs/shop#D9, configs/shop#D1]}",
         "configs/shop.yaml:29: _collections: with this one the collections nested here bring 257 upgrades"},
    };
    const std::string original = assetsFolder.Read("configs/shop.yaml");
    for (const auto& [nested, following, message] : cases) {
        SCOPED_TRACE(message);
        // The additions follow the last line, so their own lines are numbered from 19: D1 is on
        // 19, D10 on 28 and Pair on 29. The messages depend on this, and a change to the length of
        // the file shifts them.
        WriteAsset("configs/shop", original + following);
        // Puts the nested collection at the head of the list that the shop's own collection
        // already has.
        Edit("configs/shop",
             "  _collections:", fmt::format("  _collections:\n    - configs/shop#{}", nested));
        EXPECT_THAT([&] { Open(); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // After five refused loads the unchanged file must still open.
    WriteAsset("configs/shop", original);
    Open();
}

TEST_F(ProgressionTest, ABoostLastsThirtySecondsAndTheNextCostsMore) {
    OpenWith(119);
    Run(0.6f);
    EXPECT_EQ(TextOf("Screen/Booster/Label"), "120");
    // 119 does not pay for a boost of 120, so an apple still takes its 2 s.
    Click("Screen/Booster");
    EXPECT_EQ(appleTime(), 2);

    wallet().SetNewAmount(500);
    Click("Screen/Booster");
    // A second click while the boost runs is not charged: 500 - 120 = 380.
    Click("Screen/Booster");
    Run(10.5f, 0.1f);
    EXPECT_EQ(wallet().amount(), 380);
    // The boost multiplies the time by 0.35: 2 * 0.35 = 0.7.
    EXPECT_FLOAT_EQ(appleTime(), 0.7f);
    EXPECT_EQ(walkingFactor(), 1.75f);
    // 30 - 10.5 = 19.5 s are left, shown as 19.
    EXPECT_THAT(TextOf("Screen/Timer"), HasSubstr("19"));

    EXPECT_NEAR(Until([&] { return Shows("Screen/Booster"); }), 19.5f, 0.1f);
    EXPECT_FALSE(Shows("Screen/Timer"));
    EXPECT_EQ(appleTime() * walkingFactor(), 2);
    // One use has raised the price by 6 percent: 120 * 1.06 = 127.2.
    EXPECT_FLOAT_EQ(Modules::Get<SpeedBooster>()->GetPrice(), 127.2f);

    Click("Screen/Booster");
    OpenWith(0);
    Run(0.6f);
    // A restart ends the running boost, but the count of uses is saved, so the price has gone up
    // again.
    EXPECT_EQ(appleTime(), 2);
    EXPECT_EQ(TextOf("Screen/Booster/Label"), "134");
}

TEST_F(ProgressionTest, ARenovationNeedsItsPriceButKeepsItAndIsSharedByAllLevels) {
    const auto renovate = [&] {
        Popup("Screen/Renovation").Show();
        Click("Screen/Renovation/Content/Buy");
    };
    OpenWith(99);
    EXPECT_FALSE(Shows("Screen/Renovate"));
    wallet().Earn(1);
    EXPECT_TRUE(Shows("Screen/Renovate"));
    renovate();
    EXPECT_EQ(TextOf("Screen/Renovation/Content"), "Customers can pick \nup to 2 items");
    // For the second that the change takes, the HUD is hidden and the camera cannot be swiped.
    // Both must be given back at the end.
    EXPECT_TRUE(Modules::Get<Hud>()->isHide() && swipeBlocked());
    EXPECT_NEAR(Until([&] { return IsActive("Level/Walls/Smart"); }), 1, 0.05f);
    EXPECT_FALSE(Modules::Get<Hud>()->isHide() || swipeBlocked() || IsActive("Level/Walls/Plain"));
    // The price is a threshold and is not taken from the wallet.
    EXPECT_EQ(wallet().amount(), 100);
    EXPECT_TRUE(Shows("Screen/Renovate"));
    // The next step needs 250, so its button stays without the badge while the wallet holds 100.
    EXPECT_FALSE(Shows("Screen/RenovateBadge"));

    wallet().SetNewAmount(9000);
    renovate();
    // The second step is the last one, so the button goes at once.
    EXPECT_FALSE(Shows("Screen/Renovate"));
    // There is nothing left to renovate: this click must add no third checkpoint.
    renovate();
    Run(1.1f);
    EXPECT_EQ(TextOf("Screen/Renovation/Content/Buy/Label"), "600");
    EXPECT_THAT(checkpoints(), ElementsAre("first_Started", "SceneRenovation_1", "SceneRenovation_2"));

    Store("CrossLevel/Default.save", "CurrentLevel", 1);
    Open();
    // The bound starts at 2 and each of the two steps adds 1. The other level has it too, because
    // the renovation level is saved across levels.
    EXPECT_EQ(customers().maxOrdersAmount.Value(), 4);
    EXPECT_TRUE(IsActive("Level/Walls/Smart"));
}

TEST_F(ProgressionTest, SavedLevelsOutsideTheirTablesGiveWayToTheGoodCopysOrTheirHighest) {
    // Without a good copy where it is 0. The station has 5 levels, the renovation 2 after its first price.
    const std::tuple<int, int, int, int, float> cases[] = {{-7, 0, 0, 2, 100}, {INT_MAX, 0, 0, 2, 100},
                                                           {-7, 1, 1, 3, 250}, {INT_MAX, 2, 2, 4, 600},
                                                           {6, 3, 3, 4, 600},  {-7, 6, 5, 4, 600}};
    const std::pair<const char*, const char*> keys[] = {{"first/ProducersUpgrade.save", "apple_upgradeLevel"},
                                                        {"first/Renovate", "Renovate_Level"},
                                                        {"first/LevelDefault.save", "SpeedBoostersUseCount"},
                                                        {"CrossLevel/Default.save", "Renovate_Level"}};
    for (const auto& [saved, goodCopy, station, orderBound, renovationPrice] : cases) {
        SCOPED_TRACE(testing::Message() << saved << " with a good copy of " << goodCopy);
        // Copies that the case before has left would otherwise stand in where this one means to
        // have none.
        DeleteGoodCopies();
        for (const auto& [file, key] : keys) {
            if (goodCopy) StoreGoodCopy(file, key, goodCopy);
            Store(file, key, saved);
        }
        OpenWith(1000);
        Click(stand + "Tap");
        Run(1);
        EXPECT_EQ(apples().upgradeLevel().value(), station);
        EXPECT_EQ(customers().maxOrdersAmount.Value(), orderBound);
        EXPECT_EQ(Modules::Get<SceneRenovation>()->GetPrice(), renovationPrice);
        // A negative count of uses must not bring the price below its start of 120.
        EXPECT_GE(Modules::Get<SpeedBooster>()->GetPrice(), 120);
    }
}

TEST_F(ProgressionTest, LevelledUpgradesAreKeptApartForEachLevel) {
    Open();
    Get<LevelUpgradesController>("Systems").GetModel("charm").LevelUp();
    // The level's name is part of the file's name, so the same upgrade has a separate count in the
    // next level.
    EXPECT_EQ(Stored("CrossLevel/upgrades_first.save", "charm"), 1);
    Store("CrossLevel/Default.save", "CurrentLevel", 1);
    Open();
    EXPECT_EQ(Get<LevelUpgradesController>("Systems").GetModel("charm").level(), 0);
}

TEST_F(ProgressionTest, EnoughTapsInARowUnlockTheCheatsForGood) {
    // Clicks the given number of times and tells whether the cheats are open afterwards.
    const auto tap = [&](const char* button, int times) {
        while (times-- > 0) Click(button);
        return !Popup("Screen/Cheats").isHidden();
    };
    OpenWith(0);
    EXPECT_FALSE(tap("Screen/Opener", 5));
    EXPECT_FALSE(tap("Screen/Secret", 2));
    At("Screen/Secret").SetActive(false);
    At("Screen/Secret").SetActive(true);
    // The secret button opens nothing by itself. What it unlocks is kept in the save: after the
    // restart a single tap on the opener is enough, where five did nothing before.
    EXPECT_FALSE(tap("Screen/Secret", 3));
    OpenWith(0);
    EXPECT_TRUE(tap("Screen/Opener", 1));

    const std::string cheats = "Screen/Cheats/Content/";
    EXPECT_EQ(TextOf(cheats + "Gift/Label"), "1.5K");
    Click(cheats + "Gift");
    Click(cheats + "Wages");
    // The gift of 1500 and wages of 60.
    EXPECT_EQ(wallet().amount(), 1560);
    Click(cheats + "Fast");
    // An apple takes 2 * 0.4 = 0.8 s and walking is 2.5 times as fast. The same button switches
    // both off again.
    EXPECT_FLOAT_EQ(appleTime(), 0.8f);
    EXPECT_EQ(walkingFactor(), 2.5f);
    Click(cheats + "Fast");
    EXPECT_EQ(appleTime(), 2);
    EXPECT_EQ(walkingFactor(), 1);
    Click(cheats + "Finish");
    EXPECT_EQ(Stored("CrossLevel/Default.save", "CurrentLevel"), 1);
}

// Runs the same shop with the tutorial switched on. Its tests tell the steps apart by the size of
// the mask's circle and by the checkpoints.
class TutorialTest : public ProgressionTest {
protected:
    TutorialTest() { SwitchOn("Tutorial"); }

    /// Once it has settled; 0 when it is hidden. Each thing that a step points at has its own.
    int maskDiameter() {
        // The circle changes its size over time, so it has to come to rest before it is measured.
        Run(1, 0.05f);
        if (!IsActive("Screen/Mask/Overlay")) return 0;
        return std::lround(Get<RectTransform>("Screen/Mask/Overlay/Circle").size().x);
    }

    void ReachTheShopStep() {
        // The stored 2 is level 3, with which the zone and the station have nothing left to teach.
        Store("first/ProducersUpgrade.save", "apple_upgradeLevel", 2);
        OpenWith(0);
        Run(0.6f);
        // Paid in after the opening, so that the shop step sees the money arrive, and enough for
        // the first row.
        wallet().Earn(500);
    }

    // Both must hold: the camera is locked and the level has not been started.
    bool holdsTheLevel() const { return swipeBlocked() && !Modules::Get<LevelStarter>()->started(); }
};

TEST_F(TutorialTest, ItLeadsThroughZoneStationAndShopAndThenLetsTheLevelStart) {
    Store("first/BuyZones.save", "apples", false);
    OpenWith(5);
    Run(0.5f);
    EXPECT_EQ(maskDiameter(), 110);
    EXPECT_FALSE(IsActive("Screen/Upgrades") || IsActive("Screen/Booster"));
    Popup("Level/Berries/Zone/Popup").Show();
    // The tutorial points at the apples, so the popup of another zone refuses to open.
    EXPECT_TRUE(Popup("Level/Berries/Zone/Popup").isHidden());
    Popup("Level/Apples/Zone/Popup").Show();
    // The popup cannot be closed during this step either: the mask is on its Buy button and the
    // click below still works.
    Popup("Level/Apples/Zone/Popup").Hide();
    EXPECT_EQ(maskDiameter(), 120);
    Click("Level/Apples/Zone/Popup/Content/Buy");
    EXPECT_EQ(maskDiameter(), 130);
    OpenBox();
    EXPECT_EQ(maskDiameter(), 0);

    // Enough for the upgrades at 10 and 20 and for the first row of the shop at 100.
    wallet().Earn(130);
    EXPECT_EQ(maskDiameter(), 210);
    Click(stand + "Tap");
    EXPECT_EQ(maskDiameter(), 220);
    Click(card + "Buy");
    EXPECT_EQ(maskDiameter(), 0);

    Click(card + "Buy");
    EXPECT_EQ(maskDiameter(), 310);
    Click("Screen/Upgrades");
    EXPECT_EQ(maskDiameter(), 320);
    // The other rows are held back until the purchase that the step asks for.
    EXPECT_THAT(pricesOnShow(), ElementsAre(100));
    EXPECT_TRUE(holdsTheLevel());
    BuyRow(0);
    EXPECT_EQ(maskDiameter(), 0);
    EXPECT_TRUE(Get<ScrollView>("Screen/Shop/Content").enabled());

    // Checked right after the last step and again after a restart, which must not bring the
    // tutorial back.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(swipeBlocked());
        EXPECT_TRUE(Shows("Screen/Booster"));
        Click("Screen/Upgrades");
        EXPECT_THAT(pricesOnShow(), ElementsAre(200, 300, 400, 500));
        OpenWith(1000);
        EXPECT_EQ(maskDiameter(), 0);
    }
    // The shop step starts as soon as the station step completes at level 2, so it is logged
    // before the milestone of level 3.
    EXPECT_THAT(checkpoints(),
                ElementsAre("first_Started", "Tutorial_Zone_Start", "BuyZone_first_apples",
                            "Tutorial_Zone_Complete", "Tutorial_Station_Start", "Tutorial_Station_Complete",
                            "Tutorial_Shop_Start", "apples_first_Milestone_3", "Tutorial_Shop_Complete"));
}

TEST_F(TutorialTest, AfterARestartItSkipsWhatIsDoneAndShowsTheRowThatItPointsAt) {
    Store("first/upgrades.save", "customer", true);
    ReachTheShopStep();
    EXPECT_TRUE(holdsTheLevel());
    EXPECT_THAT(checkpoints(), ElementsAre("first_Started", "Tutorial_Shop_Start"));
    Click("Screen/Upgrades");
    // The 100 row is already sold, so the step points at the next one and shows that alone.
    EXPECT_THAT(pricesOnShow(), ElementsAre(200));
}

TEST_F(TutorialTest, AShopWithNothingLeftToBuyIsSkipped) {
    // With the five upgrades sold the step has nothing to point at, and waiting for a purchase
    // would lock the level for good.
    for (const char* id : {"customer", "worker", "shoes", "gears", "income"})
        Store("first/upgrades.save", id, true);
    ReachTheShopStep();
    EXPECT_FALSE(swipeBlocked());
    EXPECT_EQ(maskDiameter(), 0);
}

TEST_F(TutorialTest, APurchaseWhileTheShopIsStillOpeningEndsTheStep) {
    ReachTheShopStep();
    Click("Screen/Upgrades");
    // No time passes after the click that opens the shop, so this purchase comes before the popup
    // has settled.
    BuyRow(0);
    EXPECT_EQ(maskDiameter(), 0);
    EXPECT_TRUE(shop().isHidden());
    EXPECT_FALSE(swipeBlocked());
}

TEST_F(TutorialTest, ItsEndShowsTheShopButtonWhicheverStepCameLast) {
    // The shop step counts as done beforehand, which leaves the station step to finish last.
    Store("first/Tutorial.save", "Shop_completed", true);
    OpenWith(10);
    Run(0.6f);
    Click(stand + "Tap");
    Click(card + "Buy");
    EXPECT_TRUE(IsActive("Screen/Upgrades"));
}

TEST_F(TutorialTest, CustomersComeWhileItRuns) {
    // Undoes the change of the base constructor, so it has to look for the 0 that was put there.
    Edit("templates/first", "_maxCustomers: 0", "_maxCustomers: 1");
    OpenWith(0);
    Until([&] { return wallet().amount() > 0; });
    EXPECT_TRUE(holdsTheLevel());
}

TEST_F(TutorialTest, ItGivesWayToTheEndOfTheLevel) {
    // The step points already, or would as a last sale comes in.
    for (const float money : {10, 0}) {
        SCOPED_TRACE(money);
        // Both passes have to open the first level, whatever the completion in the first pass has
        // saved.
        Store("CrossLevel/Default.save", "CurrentLevel", 0);
        OpenWith(money);
        Run(0.6f);
        picture().Complete();
        Run(1.6f);
        // The money comes in after the picture is complete and would pay for an upgrade, yet no
        // mask may cover the final popup.
        wallet().Earn(10);
        EXPECT_EQ(maskDiameter(), 0);
        EXPECT_FALSE(Popup("Screen/Complete").isHidden());
    }
}

}  // namespace
}  // namespace game
