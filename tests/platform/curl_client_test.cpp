/*
 * Runs the HTTP client, alone and under the engine's time fetcher, against a local TLS server with
 * canned answers. ErrorOf polls a bare request to its end, while FetchFrom restarts the engine and
 * steps frames until the component has ended its own request. Both connect only if the server's
 * certificate was first written to the client's extra authority file.
 */
#include "platform/curl_client.hpp"

#include <cstdlib>

#include "core/classes.hpp"
#include "core/time/time_fetcher.hpp"
#include "engine/runtime/report.hpp"
#include "https_server.hpp"
#include "support/engine_test.hpp"

namespace platform {
namespace {

using namespace std::chrono;
using namespace testing;
using support::HttpsServer;

std::string Response(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n\r\n" + body;
}

const std::string goodResponse = Response("200 OK", R"({"datetime": "2024-03-10T14:00:00.5+02:00"})");

class CurlClientTest : public support::EngineTest {
protected:
    CurlClientTest() : EngineTest(core::RegisterClasses) {
        // A "*" here makes curl bypass every proxy named in the environment, so requests reach
        // loopback.
        setenv("no_proxy", "*", true);
        client.extraAuthority = dataFolder.path() / "authority.pem";
        options.devices.web = &client;
    }

    void Trust(const HttpsServer& server) { server.WriteCertificate(client.extraAuthority); }

    // Has no limit of its own and relies on the client's timeout to end a request that gets no
    // answer.
    std::string ErrorOf(const std::string& url) {
        const auto request = client.Get(url);
        for (;; std::this_thread::sleep_for(1ms))
            if (const auto reply = request->Poll()) return reply->error;
    }

    /// Runs frames, but no game time, until the first request has ended one way or another.
    core::TimeFetcher& FetchFrom(const HttpsServer& server) {
        Trust(server);
        Restart();
        Spawn("components: {TimeFetcher: {_host: '" + server.host() + "'}}");
        auto& fetcher = *core::TimeFetcher::instance();
        fetcher.onFailedWebRequest.On([this] { ++failures; });
        // Steps of zero game time still let the request proceed, and the sleep gives the network
        // real time.
        for (; !fetcher.isFetched() && failures == 0 && reports.empty(); std::this_thread::sleep_for(1ms)) {
            Step(0);
            reports = engine::TakeReports();
        }
        return fetcher;
    }

    CurlClient client;
    int failures = 0;
    std::vector<std::string> reports;
};

TEST_F(CurlClientTest, BringsTheWorldTime) {
    const HttpsServer server(goodResponse);
    // 14:00:00.5 at +02:00 is 12:00:00.5 in UTC, so the offset is subtracted and the fraction
    // kept.
    EXPECT_EQ(FetchFrom(server).lastFetchedTime(), sys_days(2024y / March / 10) + 12h + 500ms);
    EXPECT_THAT(server.lastRequest(), StartsWith("GET /api/timezone/Etc/UTC HTTP/1.1\r\n"));
}

TEST_F(CurlClientTest, RecordsNoTimeFromGarbageOrAnErrorPage) {
    EXPECT_FALSE(FetchFrom(HttpsServer(Response("200 OK", "\xff{{"))).isFetched());
    // The reports must be emptied, or the next FetchFrom would leave its loop before the first
    // frame.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr("datetime")));
    EXPECT_EQ(failures, 0);

    // The body alone would parse, so only the status can keep this time from being recorded.
    const HttpsServer unwell(Response("503 Busy", R"({"datetime": "2024-03-10T14:00:00Z"})"));
    EXPECT_FALSE(FetchFrom(unwell).isFetched());
    EXPECT_EQ(failures, 1);
}

TEST_F(CurlClientTest, FailsOnWhatIsNoModestSuccess) {
    // The redirect must end as an error, not be followed, and the last case promises 99 bytes but
    // sends 3.
    const std::pair<std::string, const char*> cases[] = {
        {Response("404 Not Found", ""), "404"},
        {Response("302 Found\r\nLocation: http://127.0.0.1:1/", ""), "302"},
        {Response("200 OK", std::string(100'000, 'x')), "too large"},
        {Response("200 OK\r\nContent-Length: 99", "cut"), "partial"}};
    for (const auto& [response, error] : cases) {
        const HttpsServer server(response);
        Trust(server);
        EXPECT_THAT(ErrorOf("https://" + server.host()), HasSubstr(error));
    }
}

TEST_F(CurlClientTest, GivesUpOnAServerThatNeverAnswers) {
    const HttpsServer server("");
    Trust(server);
    client.timeout = 300ms;
    // The first poll comes back empty at once, which shows that Get does not wait for the server.
    EXPECT_FALSE(client.Get("https://" + server.host())->Poll());
    EXPECT_THAT(ErrorOf("https://" + server.host()), HasSubstr("Timeout"));
}

TEST_F(CurlClientTest, TellsNothingToAServerThatItCannotTrust) {
    const HttpsServer misnamed(goodResponse, "127.0.0.2");
    Trust(misnamed);
    EXPECT_THAT(ErrorOf("https://" + misnamed.host()), HasSubstr("certificate"));

    const HttpsServer stranger(goodResponse);
    client.extraAuthority.clear();
    EXPECT_THAT(ErrorOf("https://" + stranger.host()), HasSubstr("peer certificate"));
    EXPECT_THAT(ErrorOf("http://" + stranger.host()), HasSubstr("Unsupported protocol"));
    // Stays empty unless a request was decrypted, so neither server learned even a path.
    EXPECT_EQ(misnamed.lastRequest() + stranger.lastRequest(), "");
}

}  // namespace
}  // namespace platform
