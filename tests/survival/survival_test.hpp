#pragma once

#include <map>
#include <random>

#include "playthrough/playthrough_test.hpp"
#include "support/levels.hpp"

/// Luck for a test's own choices, apart from the game's. The same seed gives the same rolls everywhere.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _source(seed) {}

    std::size_t Below(std::size_t count) { return _source() % count; }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(Below(1001)) / 1000;
    }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937 _source;
};

/// The real game on long frames, which make game time cheap. Set SURVIVAL_SEED to try other luck.
class SurvivalTest : public PlaythroughTest {
protected:
    /// The content of each file, by its path in the data folder.
    using Files = std::map<std::filesystem::path, std::string>;

    /// `variant` gives each case of a test its own luck.
    explicit SurvivalTest(int variant = 0);

    Files ReadSaves() const;
    /// Kills the game, leaves only these files, and starts it again as far as the level.
    void RestartFrom(const Files& saves);
    void FinishLevel();

    Dice dice;
};

/// A test that runs once for each number of a range, so that its parts can run side by side.
class NumberedSurvivalTest : public SurvivalTest, public testing::WithParamInterface<int> {
protected:
    NumberedSurvivalTest() : SurvivalTest(GetParam()) {}
};

inline int LevelCount() {
    return static_cast<int>(support::GameLevels().size());
}
