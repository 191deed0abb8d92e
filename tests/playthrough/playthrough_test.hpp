#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <source_location>

#include "bot/bot.hpp"
#include "engine/services/analytics_sdk.hpp"
#include "support/folders.hpp"

/// The real game with the bot at it, on an empty data folder.
class PlaythroughTest : public testing::Test, private engine::AnalyticsSink {
protected:
    ~PlaythroughTest() override { Kill(); }

    /// Starts from the loading scene, with whatever is saved. A game that is running is killed first.
    void Start();
    void Kill();
    void DeleteSaves();
    /// Saves a game that is about to begin a level.
    void SkipTo(int level, int renovations);

    const bot::Stage& stage() const { return *player->stage(); }
    const bot::LevelRecord& record() const { return player->records().back(); }
    /// Like `Bot::PlayUntil`, but `done` is asked only while a level runs. A wait in vain is named by the
    /// line that waits.
    void PlayUntil(const std::function<bool()>& done, float seconds = bot::Bot::longestWait,
                   std::source_location where = std::source_location::current());

    std::filesystem::path assetsFolder = support::SourceFolder() / "assets";
    support::TemporaryFolder dataFolder;
    bot::Options options{.framesPerSecond = 15};
    engine::Vec2 screenSize{540, 960};
    std::uint32_t seed = 1;

    std::unique_ptr<engine::Runtime> runtime;
    std::optional<bot::Bot> player;
    /// As they were sent, over all runs.
    std::vector<std::string> checkpoints;

private:
    void Record(std::string_view kind, std::string_view name) override;
};
