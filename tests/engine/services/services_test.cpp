/*
 * Checks three services through the events they raise and the files they leave, letting time pass
 * with Run and ending a session with Restart.
 */
#include "engine/services/analytics_sdk.hpp"
#include "engine/services/haptics.hpp"
#include "engine/storage/serializer.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using ServicesTest = support::EngineTest;

TEST_F(ServicesTest, HapticsAnnounceTheEndOfTheLastPattern) {
    auto& haptics = Service<Haptics>();
    int stops = 0;
    haptics.onPatternStopped.Add([&] { ++stops; });
    haptics.Play(HapticKind::Selection);
    // The second pattern replaces the first, so one stop is announced and not two.
    haptics.Play(HapticKind::Success);
    Run(0.1f);
    EXPECT_EQ(haptics.playing(), HapticKind::Success);
    Run(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(haptics.playing());
}

TEST_F(ServicesTest, AnalyticsBecomeReadyOnce) {
    auto& sdk = Service<AnalyticsSdk>();
    std::vector<bool> readiness;
    // Records the state as seen from inside the event: it must already be true, and a second event
    // would add a second element.
    sdk.onInitialized.Add([&] { readiness.push_back(sdk.isInitialized()); });
    Run(0.1f);
    EXPECT_THAT(readiness, testing::ElementsAre(true));
}

TEST_F(ServicesTest, PauseAndQuitRenewTheLastGoodCopies) {
    Service<Serializer>().SaveToFile("level", "a.save", 1);
    // Resuming makes no copy. Pausing does, and the later 2 reaches the copy through Restart.
    runtime->Pause(false);
    EXPECT_EQ(dataFolder.Read("a.save.good"), "");
    runtime->Pause(true);
    EXPECT_THAT(dataFolder.Read("a.save.good"), testing::HasSubstr("1"));
    Service<Serializer>().SaveToFile("level", "a.save", 2);
    Restart();
    EXPECT_THAT(dataFolder.Read("a.save.good"), testing::HasSubstr("2"));
}

}  // namespace
}  // namespace engine
