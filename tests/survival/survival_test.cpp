/*
 * Gives each survival test its seed and long frames, and reads and restores the game's saves.
 */
#include "survival/survival_test.hpp"

#include <cstdlib>

#include "game/level/game_level.hpp"

namespace {

namespace fs = std::filesystem;

std::uint32_t SeedOf(int variant) {
    const char* chosen = std::getenv("SURVIVAL_SEED");
    // Unset, variant 3 gives 103, and SURVIVAL_SEED=7 gives 703. Variants below 100 never share a
    // seed between settings.
    return static_cast<std::uint32_t>((chosen ? std::stoul(chosen) : 1) * 100 + variant);
}

}  // namespace

SurvivalTest::SurvivalTest(int variant) : dice(SeedOf(variant)) {
    seed = SeedOf(variant);
    options.framesPerSecond = 4;
}

SurvivalTest::Files SurvivalTest::ReadSaves() const {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.path())) {
        const fs::path name = entry.path().lexically_relative(dataFolder.path());
        if (entry.is_regular_file()) files[name] = dataFolder.Read(name);
    }
    return files;
}

void SurvivalTest::RestartFrom(const Files& saves) {
    // The game must be gone before its folder is emptied, and the files back before it starts
    // again.
    Kill();
    for (const auto& entry : fs::directory_iterator(dataFolder.path())) fs::remove_all(entry);
    for (const auto& [name, content] : saves) dataFolder.Write(name, content);
    Start();
    PlayUntil([] { return true; });
}

void SurvivalTest::FinishLevel() {
    PlayUntil([&] { return stage().level->completed(); });
}
