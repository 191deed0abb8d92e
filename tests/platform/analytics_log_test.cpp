#include "platform/analytics_log.hpp"

#include "support/engine_test.hpp"

namespace platform {
namespace {

using AnalyticsLogTest = support::EngineTest;

TEST_F(AnalyticsLogTest, AppendsOneLineOfJsonForEachEvent) {
    AnalyticsLog log(dataFolder.path());
    options.devices.analytics = &log;
    Restart();
    engine::Service<engine::AnalyticsSdk>().SendCheckpoint("FirstLaunch");
    engine::Service<engine::AnalyticsSdk>().SendDesignEvent("a\"\nb");

    const std::string start = R"(\{"time":"[-0-9]{10}T[:0-9]{8}Z","kind":)";
    EXPECT_THAT(dataFolder.Read("Analytics.jsonl"),
                testing::MatchesRegex(start + R"("checkpoint","name":"FirstLaunch"\})" + "\n" + start +
                                      R"("design","name":"a\\"\\nb"\})" + "\n"));
}

}  // namespace
}  // namespace platform
