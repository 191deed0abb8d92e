/*
 * Checks that a shop started again from its saves equals the one that was left. Shop turns what it
 * finds in the running game into lines of text, and ExpectARestartToRebuildTheShop compares these
 * lines and the checkpoints across a second Start. One test does so after each awaited purchase
 * and another after a long shop is bought out, while the last checks a boost by walking speed and
 * use count. All rely on Start leaving the data folder as it is.
 */
#include "bot/sight.hpp"
#include "engine/render/renderer.hpp"
#include "game/boosters/speed_booster.hpp"
#include "game/characters/character_movement.hpp"
#include "game/characters/customers_manager.hpp"
#include "game/characters/worker.hpp"
#include "game/containers/world.hpp"
#include "game/income/income_manager.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/producer.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/renovate/renovate_models.hpp"
#include "idle/entities/entities_movement.hpp"
#include "kit/currencies/currency_model.hpp"
#include "playthrough/playthrough_test.hpp"

namespace {

using namespace game;
using bot::Find;
using bot::FindAll;
using bot::Goods;

class RestartTest : public PlaythroughTest {
protected:
    /// All that purchases change, a line for each fact.
    std::multiset<std::string> Shop() const {
        const World& world = *stage().world;
        const auto customers = Find<CustomersManager>();
        // A multiset keeps equal facts apart: two workers at one speed give two lines, so losing
        // one of them shows.
        std::multiset<std::string> facts{
            fmt::format("{} coins", stage().wallet->amount()),
            fmt::format("{} customers order fewer than {}", customers->maxCustomers().Value(),
                        customers->maxOrdersAmount.Value()),
            fmt::format("all walk at {}", Find<EntitiesMovement>()->speed.Calculate(1))};
        for (const auto& producer : world.producers())
            facts.insert(fmt::format("{} earns {} in {} s", producer->label(),
                                     Find<IncomeManager>()->GetIncome(producer->config()),
                                     producer->place().GetDuration()));
        for (const auto& worker : world.workers())
            facts.insert(fmt::format("a worker walks at {}", worker->movement->speed().Value()));
        // Offers of a boost are left out, since a boost does not outlast the restart.
        for (const auto& offer : stage().offers())
            if (offer.kind != Goods::Boost) facts.insert(fmt::format("{} costs {}", offer.name, offer.price));
        for (const auto& variant : FindAll<RenovateView>())
            if (variant->isWorking()) facts.insert(variant->label());
        // One line for each material, so a renderer with two of them gives two facts under the
        // same label.
        for (const auto& model : FindAll<MaterialRenovateModel>())
            for (const auto& renderer : model->FindAllBelow<Renderer>())
                for (const auto& material : renderer->sharedMaterials()) {
                    const Color color = material->surface().albedo;
                    facts.insert(fmt::format("{} is {} {} {}", renderer->label(), color.r, color.g, color.b));
                }
        return facts;
    }

    /// Lets time pass with nobody playing.
    void Wait(float seconds) {
        // Runs whole steps of 0.1 s, so a wait may overshoot by part of one.
        for (; seconds > 0; seconds -= 0.1f) runtime->Step(0.1f);
    }

    void ExpectARestartToRebuildTheShop() {
        PlayUntil([&] { return stage().boxes().empty(); });
        // A renovation takes a moment, and a boost is not meant to last.
        Wait(3);
        while (stage().booster->isBoosted()) Wait(1);
        // Taken before Start, which ends the running game that these facts are read from.
        const auto shop = Shop();
        // A copy, because checkpoints grows over all runs: if it is still equal afterwards, the
        // restart has sent none.
        const auto sent = checkpoints;

        Start();
        // Even a condition that is true at once waits for the stage to exist, which the checks
        // below need.
        PlayUntil([] { return true; });
        EXPECT_THAT(Shop(), testing::ContainerEq(shop));
        EXPECT_THAT(stage().boxes(), testing::IsEmpty());
        EXPECT_EQ(checkpoints, sent);
    }
};

TEST_F(RestartTest, EachKindOfPurchaseIsRebuiltWithNoBoxAndNoCheckpoint) {
    // A zone, a plain level, the three kinds of milestone, the five kinds of upgrade, and a renovation.
    std::set<std::string> awaited{"Brush Stand",     "crayon level 2", "crayon level 5", "crayon level 10",
                                  "crayon level 20", "customer_2",     "worker_2",       "shoes_1",
                                  "crayon_speed",    "crayon_income",  "renovation"};
    Start();
    while (!awaited.empty()) {
        std::string bought;
        PlayUntil([&] {
            // The whole record is scanned each time, but erase returns 1 only when a name is first
            // met, so a purchase already struck out does not stop play again. If two awaited names
            // turn up together, both are struck out and one restart serves for them.
            for (const auto& purchase : record().purchases)
                if (awaited.erase(purchase.name) > 0) bought = purchase.name;
            // The end of the level also ends the wait, so a purchase that never came is reported
            // by name below.
            return !bought.empty() || stage().level->completed();
        });
        ASSERT_FALSE(stage().level->completed()) << "never bought " << *awaited.begin();
        SCOPED_TRACE(bought);
        ExpectARestartToRebuildTheShop();
    }
}

TEST_F(RestartTest, ALongShopBoughtOutInAHurryIsRebuilt) {
    SkipTo(4, 0);
    // Written after SkipTo, which deletes the whole Saves folder, and before Start, which launches
    // the game on it.
    dataFolder.Write("Saves/space/LevelDefault.save", R"({"FirstLaunch": true})");
    dataFolder.Write("Saves/CrossLevel/Currencies.save", R"({"SoftCurrencyAmount": 1e12})");
    Start();
    PlayUntil([&] {
        // True for an empty list as well, so play ends when nothing but boosts is left to buy.
        return stage().boxes().empty() && std::ranges::all_of(stage().offers(), [](const auto& offer) {
                   return offer.kind == Goods::Boost;
               });
    });
    EXPECT_EQ(record().milestones, 12);
    ExpectARestartToRebuildTheShop();
}

TEST_F(RestartTest, ABoostEndsButIsStillCounted) {
    Start();
    PlayUntil([&] { return stage().booster->isBoosted(); });
    // A base of 1 makes the result the factor itself: 1.75 under the boost, and 1 again after the
    // restart.
    EXPECT_EQ(Find<EntitiesMovement>()->speed.Calculate(1), 1.75f);

    Start();
    PlayUntil([] { return true; });
    EXPECT_EQ(Find<EntitiesMovement>()->speed.Calculate(1), 1);
    EXPECT_EQ(stage().booster->useCount().value(), 1);
}

}  // namespace
