/*
 * Checks the log that appends analytics events as lines of JSON to a file in the data folder. One
 * test sends events through the engine's analytics service, the other calls the log directly with
 * a link lying in the file's place.
 */
#include "platform/analytics_log.hpp"

#include <fmt/format.h>

#include "support/engine_test.hpp"

namespace platform {
namespace {

using AnalyticsLogTest = support::EngineTest;

TEST_F(AnalyticsLogTest, AppendsOneLineOfJsonForEachEvent) {
    AnalyticsLog log(dataFolder.path());
    options.devices.analytics = &log;
    Restart();
    engine::Service<engine::AnalyticsSdk>().SendCheckpoint("FirstLaunch");
    // The quote and the line break must be escaped, or one event would spread over two lines.
    engine::Service<engine::AnalyticsSdk>().SendDesignEvent("a\"\nb");

    const std::string start = R"(\{"time":"[-0-9]{10}T[:0-9]{8}Z","kind":)";
    const std::string first = start + R"("checkpoint","name":"FirstLaunch"\})";
    const std::string second = start + R"("design","name":"a\\"\\nb"\})";
    // MatchesRegex has to match the entire file, so an extra line would fail too.
    EXPECT_THAT(dataFolder.Read("Analytics.jsonl"),
                testing::MatchesRegex(fmt::format("{}\n{}\n", first, second)));
}

TEST_F(AnalyticsLogTest, SetsAsideALinkInTheLogsPlaceAndWritesNothingWhereItLeads) {
    const support::TemporaryFolder elsewhere;
    elsewhere.Write("Analytics.jsonl", "");
    create_symlink(elsewhere.path() / "Analytics.jsonl", dataFolder.path() / "Analytics.jsonl");
    AnalyticsLog log(dataFolder.path());
    log.Record("checkpoint", "FirstLaunch");

    EXPECT_EQ(elsewhere.Read("Analytics.jsonl"), "");
    // The link itself was renamed, not the file it points to, and a new file took its place.
    EXPECT_TRUE(is_symlink(dataFolder.path() / "Analytics.jsonl.damaged"));
    EXPECT_THAT(dataFolder.Read("Analytics.jsonl"), testing::HasSubstr(R"("name":"FirstLaunch")"));
}

}  // namespace
}  // namespace platform
