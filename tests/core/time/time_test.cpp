/*
 * Tests the clock that asks a web service for the time, adds the time elapsed since the answer and
 * a saved offset, and falls back on the device's clock when it may not ask. ScriptedWeb stands in
 * for the network: a test sets its reply, runs the engine for some seconds and compares the
 * moments at which requests were made. The last two tests need no engine and check the parsing and
 * formatting of times.
 */
#include <thread>

#include "core/classes.hpp"
#include "core/time/time_fetcher.hpp"
#include "core/time/time_utilities.hpp"
#include "engine/runtime/report.hpp"
#include "engine/services/web_request.hpp"
#include "support/engine_test.hpp"

namespace core {
namespace {

using namespace std::chrono;
using namespace testing;

constexpr DateTime sunday = sys_days(2024y / March / 10);
// 14:00 at an offset of +02:00 is 12:00 UTC, which the tests below expect as sunday + 12h.
const WebReply noon{R"({"datetime": "2024-03-10T14:00:00+02:00"})"};
const WebReply failure{.error = "refused"};

/// Every request stays open while `reply` is empty.
struct ScriptedWeb : WebClient {
    // The request refers to the web object and does not copy its reply, so a reply set later also
    // answers a request that is already open.
    struct Request : WebRequest {
        explicit Request(ScriptedWeb& web) : web(web) {}
        std::optional<WebReply> Poll() override { return web.reply; }
        ScriptedWeb& web;
    };

    std::unique_ptr<WebRequest> Get(const std::string&) override {
        requestTimes.push_back(Time::time());
        return std::make_unique<Request>(*this);
    }

    std::optional<WebReply> reply;
    std::vector<double> requestTimes;
};

class TimeFetcherTest : public support::EngineTest {
protected:
    TimeFetcherTest() : EngineTest(core::RegisterClasses) { options.devices.web = &web; }

    // Restart begins a new run but keeps the data folder, so saved values carry over from one
    // Start to the next. The fetcher sits on a child object, not at the top of the scene.
    TimeFetcher& Start(const std::string& fields = "_host: time.test") {
        Restart();
        LoadScene("children: [{name: Parent, children: [{components: {TimeFetcher: {" + fields + "}}}]}]");
        return *TimeFetcher::instance();
    }

    static auto About(double seconds) { return DoubleNear(seconds, 0.1); }

    ScriptedWeb web;
};

TEST_F(TimeFetcherTest, AsksEverySecondUntilAnsweredAndThenAtItsInterval) {
    web.reply = failure;
    auto& fetcher = Start();
    int failures = 0;
    fetcher.onFailedWebRequest.On([&] { ++failures; });
    // 1.5 seconds cover the requests at 0 and 1, and both fail.
    Run(1.5f);
    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(fetcher.isFetched());

    web.reply = noon;
    Run(55);
    EXPECT_EQ(failures, 2);
    // The request at 2 brings the first answer. One more follows a second later, and from then on
    // the gap is 25 seconds: 3, 28, 53.
    EXPECT_THAT(web.requestTimes, ElementsAre(0, About(1), About(2), About(3), About(28), About(53)));
}

TEST_F(TimeFetcherTest, KeepsOneRequestInFlightAndAnswersAllWhoWait) {
    auto& fetcher = Start();
    std::vector<std::string> calls;
    fetcher.onTimeUpdate.On([&] { calls.push_back("update"); });
    fetcher.GetTime([&](DateTime time) { calls.push_back(time == sunday + 12h ? "first" : "wrong time"); });
    fetcher.GetTime([&] { fetcher.GetTime([&] { calls.push_back("asked from inside"); }); });
    // The request stays open for 5.5 seconds, and the one-second retry must not start another
    // beside it.
    Run(5.5f);
    EXPECT_THAT(web.requestTimes, SizeIs(1));

    web.reply = failure;
    // The failure does not drop those who wait, and the next request has to wait out its second.
    Run(0.9f);
    EXPECT_THAT(web.requestTimes, SizeIs(1));
    web.reply = noon;
    Run(3);
    // The update is announced before the waiting callbacks are called. A callback added from
    // inside one of them is served by the next answer, not by the same one.
    EXPECT_THAT(calls, ElementsAre("update", "first", "update", "asked from inside"));
}

TEST_F(TimeFetcherTest, AddsRealTimeAndTheOffsetToTheLastAnswer) {
    web.reply = noon;
    auto& fetcher = Start();
    Step();
    fetcher.AddCheatTime(3 * 86'400);
    // Real time passes here without an engine step, and now() must still include it.
    std::this_thread::sleep_for(20ms);

    const DateTime wednesday = sunday + days(3);
    EXPECT_EQ(fetcher.lastFetchedTime(), sunday + 12h);
    // Noon on Sunday plus the offset of 3 days gives Wednesday noon, to which the real time since
    // the answer is added. The fetched time itself stays without the offset.
    EXPECT_THAT(fetcher.now(), AllOf(Ge(wednesday + 12h + 20ms), Lt(wednesday + 13h)));
    EXPECT_EQ(fetcher.today(), wednesday);
    EXPECT_EQ(TimeUtilities::GetStartOfCurrentWeek(), sunday);
    EXPECT_THAT(TimeUtilities::GetTimeUntilNextDay(), AllOf(Gt(11h), Lt(12h)));
}

TEST_F(TimeFetcherTest, UsesTheDeviceClockAndTheSavedOffsetWhenItMayNotAsk) {
    for (const char* fields : {"", "_host: time.test, _updateInterval: 0"}) {
        // The folder is kept between the rounds, so without the reset the second round would end
        // at 7200 instead of 3600.
        Start(fields).ResetCheatTime();
        TimeFetcher::instance()->AddCheatTime(1800);
        TimeFetcher::instance()->AddCheatTime(1800);
        auto& fetcher = Start(fields);
        Run(2);
        // The two additions of 1800 seconds make one hour, which has survived the restart.
        EXPECT_LT(abs(fetcher.now() - system_clock::now() - 1h), 1min);
        EXPECT_THAT(web.requestTimes, IsEmpty());
        EXPECT_THAT(dataFolder.Read("Saves/CrossLevel/TimeFetcher.save"),
                    HasSubstr(R"("AddTimeCheat": 3600)"));
    }
}

TEST_F(TimeFetcherTest, ReportsAnUnreadableReplyAndCarriesOn) {
    for (const char* body : {"<html>", "[]", R"({"datetime": 5})", R"({"datetime": "soon"})"}) {
        web.reply = WebReply{body};
        auto& fetcher = Start();
        // A reply that arrives but cannot be read is reported, not announced as a failed request.
        // The next request, a second later, succeeds as usual.
        fetcher.onFailedWebRequest.On([] { ADD_FAILURE(); });
        Run(0.5f);
        EXPECT_FALSE(fetcher.isFetched());
        EXPECT_THAT(TakeReports(), ElementsAre(HasSubstr("datetime")));
        web.reply = noon;
        Run(1);
        EXPECT_TRUE(fetcher.isFetched());
    }
}

TEST_F(TimeFetcherTest, TheFirstFetcherOutlivesItsSceneAndLaterOnesStayIdle) {
    web.reply = noon;
    const engine::Ref<TimeFetcher> first = Start();
    LoadScene("children: [{components: {TimeFetcher: {_host: other.test}}}]");
    Run(30);
    EXPECT_TRUE(first && first == TimeFetcher::instance());
    // These are the times of one fetcher: two quick requests, then the interval of 25 seconds. A
    // second active fetcher would add its own.
    EXPECT_THAT(web.requestTimes, ElementsAre(0, About(1), About(26)));
}

TEST(DateTime, ReadsOnlyWholeDatesWithAnOffset) {
    // The offset is taken off to get UTC: 20:30 at -03:30 is midnight of the next day. Digits
    // beyond microseconds are cut, not rounded. A missing offset, an impossible day or hour, or
    // trailing text gives no value.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2024-03-10T14:00:00.5+02:00", sunday + 12h + 500ms},
        {"2024-03-09T20:30:00-03:30", sunday},
        {"2024-03-10T00:00:00.123456789Z", sunday + 123456us},
        {"2024-03-10T00:00:00", {}},
        {"2024-02-30T00:00:00Z", {}},
        {"2024-03-10T25:00:00Z", {}},
        {"2024-03-10T00:00:00+00:00 or so", {}},
        {"", {}}};
    for (const auto& [text, time] : cases) EXPECT_EQ(ParseDateTime(text), time) << text;
}

TEST(TimeUtilities, FindsSundayAndWritesSpans) {
    using namespace TimeUtilities;
    // The start of the week keeps the time of day: 630 minutes is 10:30, and so is the result for
    // the Sunday, Wednesday and Saturday tried.
    for (const int day : {0, 3, 6}) EXPECT_EQ(GetStartOfWeek(sunday + days(day) + 630min), sunday + 630min);
    EXPECT_EQ(FormatTimeSpan(26h + 3min + 4s, true), ":1D:02H:03M:04S");
    EXPECT_EQ(FormatTimeSpan(5min, false), "00H:05M");
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds. The hour is dropped and the fraction
    // cut.
    EXPECT_EQ(FormatTimer(3725.9f), "02:05");
    EXPECT_EQ(FormatTimer(-5s), "00:-05");
    EXPECT_EQ(FormatTimer(NAN), "00:00");
}

}  // namespace
}  // namespace core
