#include "engine/storage/serializer.hpp"
#include "game/buy_objects/buy_zone.hpp"
#include "game/containers/world.hpp"
#include "game/level/game_level.hpp"
#include "game/producers/producers_upgrade_point.hpp"
#include "game/renovate/renovate_managers.hpp"
#include "game/renovate/scene_renovation.hpp"
#include "game/upgrades/level_upgrade_popup.hpp"
#include "game/upgrades/level_upgrade_view.hpp"
#include "kit/currencies/currency_model.hpp"
#include "survival/survival_test.hpp"

namespace {

using namespace game;

/// A kill leaves just what the data folder holds at that instant. So one run notes the folder after each
/// store, and the game is then started from each of those in turn.
class KillTest : public NumberedSurvivalTest {
protected:
    struct Progress {
        int levelsFinished = 0;
        std::string level;
        int pixels = 0;
        int purchases = 0;
        float coins = 0;
    };

    struct Store {
        std::filesystem::path file;
        Files saves;
        /// What the player had when the frame began, less the coins that have been spent since.
        Progress earned;
    };

    Progress Measure() const {
        auto purchases = std::ranges::count(stage().zones, true, &BuyZone::completed) +
                         std::ranges::count(stage().shop->views(), true, &LevelUpgradeView::isBought) +
                         stage().renovation->renovateManager->level();
        for (const auto& station : stage().world->points()) purchases += station->upgradeLevel().value();
        return {player->currentLevel(), stage().level->id(), stage().paintedPixels(),
                static_cast<int>(purchases), stage().wallet->amount()};
    }

    std::vector<Store> NoteStoresUntil(const std::function<bool()>& done) {
        std::vector<Store> stores;
        Progress earned;
        Start();
        Files saves = ReadSaves();
        Service<Serializer>().probe = [&](WriteStep step, const std::filesystem::path& path) {
            if (step != WriteStep::Done) return 0;
            const auto file = path.lexically_relative(dataFolder.path());
            saves[file] = dataFolder.Read(file);
            if (player && player->stage()) earned.coins = std::min(earned.coins, stage().wallet->amount());
            stores.push_back({file, saves, earned});
            return 0;
        };
        const auto play = [&] {
            PlayUntil([&] {
                earned = Measure();
                return done();
            });
        };
        EXPECT_NO_THROW(play());
        Kill();
        return stores;
    }

    void ExpectToGoOnFrom(const std::vector<Store>& stores, std::size_t index) {
        const auto& [file, saves, earned] = stores[index];
        SCOPED_TRACE(fmt::format("killed after store {}, of {}", index, file.string()));
        ASSERT_NO_THROW(RestartFrom(saves));

        const Progress now = Measure();
        EXPECT_GE(now.levelsFinished, earned.levelsFinished);
        if (now.level == earned.level) {
            EXPECT_GE(now.pixels, earned.pixels);
            EXPECT_GE(now.purchases, earned.purchases);
            EXPECT_GE(now.coins, earned.coins);
        }
        EXPECT_NO_THROW(FinishLevel());
    }
};

class TutorialKillTest : public KillTest {};
constexpr int tutorialParts = 4;

TEST_P(TutorialKillTest, AfterEachStoreTheLevelCanBeFinished) {
    const auto stores = NoteStoresUntil([&] { return !stage().lesson(); });
    ASSERT_GT(stores.size(), 20u);
    for (std::size_t index = GetParam(); index < stores.size(); index += tutorialParts)
        ExpectToGoOnFrom(stores, index);
}

INSTANTIATE_TEST_SUITE_P(Part, TutorialKillTest, testing::Range(0, tutorialParts));

class LevelKillTest : public KillTest {};

TEST_P(LevelKillTest, AroundAStoreOfEachFileTheLevelCanBeFinished) {
    SkipTo(GetParam(), 0);
    // On into the next level, for the stores that lead from one to the other.
    const auto stores = NoteStoresUntil([&] { return player->records().size() > 1; });

    std::map<std::filesystem::path, std::vector<std::size_t>> byFile;
    for (std::size_t index = 1; index < stores.size(); ++index) byFile[stores[index].file].push_back(index);
    ASSERT_GT(byFile.size(), 6u);

    // The store before a purchase's own is its payment; the one before a level's end is its last pixel.
    std::set<std::size_t> sample;
    for (const auto& [file, indices] : byFile) {
        const std::size_t index = file.filename() == "Default.save" ? indices.back() : dice.Pick(indices);
        sample.insert({index - 1, index});
    }
    for (const std::size_t index : sample) ExpectToGoOnFrom(stores, index);
}

INSTANTIATE_TEST_SUITE_P(Level, LevelKillTest, testing::Range(0, LevelCount()));

}  // namespace
