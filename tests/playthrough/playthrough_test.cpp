/*
 * Launches and ends the game for the playthrough tests and lets the bot play it until a condition
 * holds. Start goes through Kill, so one run at most is alive, while the data folder outlives it
 * and carries its saves into the next.
 */
#include "playthrough/playthrough_test.hpp"

#include "engine/runtime/report.hpp"
#include "engine/scene/scene.hpp"

void PlaythroughTest::Start() {
    Kill();
    runtime = bot::Launch({.assetsFolder = assetsFolder,
                           .dataFolder = dataFolder.path(),
                           .seed = seed,
                           .devices = {.analytics = this}},
                          screenSize);
    player.emplace(options);
}

void PlaythroughTest::Kill() {
    if (!runtime) return;
    // The player goes before the runtime it plays on. Reports are taken after the scene is
    // cleared, so those raised by clearing it count too.
    player.reset();
    engine::scene().Clear();
    EXPECT_THAT(engine::TakeReports(), testing::IsEmpty());
    runtime.reset();
}

void PlaythroughTest::DeleteSaves() {
    Kill();
    std::filesystem::remove_all(dataFolder.path() / "Saves");
}

void PlaythroughTest::SkipTo(int level, int renovations) {
    DeleteSaves();
    dataFolder.Write("Saves/CrossLevel/Default.save",
                     fmt::format(R"({{"CurrentLevel": {}, "Renovate_Level": {}}})", level, renovations));
}

void PlaythroughTest::PlayUntil(const std::function<bool()>& done, float seconds,
                                std::source_location where) {
    const auto awaited = fmt::format(
        "what {}:{} awaits", std::filesystem::path(where.file_name()).filename().string(), where.line());
    // The stage is tested first, so done may call stage(), which dereferences it.
    player->PlayUntil([&] { return player->stage() && done(); }, awaited, seconds);
}

void PlaythroughTest::Record(std::string_view kind, std::string_view name) {
    if (kind == "checkpoint") checkpoints.emplace_back(name);
}
