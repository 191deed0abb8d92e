/*
 * Serves the current time as the last fetched answer plus what a steady clock has counted since.
 * The first object to initialize becomes the shared instance and starts a routine that asks for
 * the time regularly. Requests from there and from callers meet in `GetTime`, which keeps at most
 * one fetch running and queues the callbacks. The fetch retries until a request succeeds, then
 * `Receive` stores the answer before it tells anyone.
 */
#include "core/time/time_fetcher.hpp"

#include <nlohmann/json.hpp>

#include "core/saves/save_paths.hpp"
#include "engine/runtime/report.hpp"
#include "engine/services/web_request.hpp"

namespace core {
namespace {

using std::chrono::floor;

// Seconds between requests, counted from the start of one and again from its failure.
constexpr float retryDelay = 1;

struct LiveFetcher : Ref<TimeFetcher> {};

TimeApiResponse ReadResponse(const std::string& body) {
    // Malformed text gives a discarded value instead of an exception, and `find` on anything but
    // an object returns `end`, so both end up like a missing field.
    const auto json = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    const auto datetime = json.find("datetime");
    return {datetime != json.end() && datetime->is_string() ? datetime->get<std::string>() : ""};
}

}  // namespace

void TimeFetcher::Describe(Class<TimeFetcher>& type) {
    type.Field("_updateInterval", &TimeFetcher::_updateInterval);
    type.Field("_host", &TimeFetcher::_host);
}

Ref<TimeFetcher> TimeFetcher::instance() {
    return Service<LiveFetcher>().get();
}

DateTime TimeFetcher::now() {
    // The steady clock is unaffected by changes to the device's clock, so changing that clock
    // after a fetch does not move this time.
    const DateTime time =
        _isFetched ? _lastFetchedTime + floor<TimeSpan>(std::chrono::steady_clock::now() - _stopwatchStart)
                   : floor<TimeSpan>(std::chrono::system_clock::now());
    return time + cheatAddTime();
}

DateTime TimeFetcher::today() {
    return floor<std::chrono::days>(now());
}

std::string TimeFetcher::timeApiUrl() const {
    return "https://" + _host + "/api/timezone/Etc/UTC";
}

TheSaveProperty<int>& TimeFetcher::cheatAddTimeSave() {
    if (!_cheatAddTimeSaveCached)
        _cheatAddTimeSaveCached.emplace("AddTimeCheat", SavePaths::crossLevelFolder + "TimeFetcher.save", 0);
    return *_cheatAddTimeSaveCached;
}

TimeSpan TimeFetcher::cheatAddTime() {
    return std::chrono::seconds(cheatAddTimeSave().value());
}

void TimeFetcher::AddCheatTime(int timeSeconds) {
    // Added as doubles, because the sum of two ints can overflow.
    cheatAddTimeSave().SetValue(Truncate(static_cast<double>(cheatAddTimeSave().value()) + timeSeconds));
}

void TimeFetcher::ResetCheatTime() {
    cheatAddTimeSave().SetValue(0);
}

void TimeFetcher::GetTime(Handler<DateTime> onSuccess) {
    if (_host.empty()) return;
    if (onSuccess) _waiting.push_back(std::move(onSuccess));
    if (!_fetch.isRunning()) _fetch = StartRoutine(this, Fetch());
}

void TimeFetcher::Initialize() {
    // Also ends a second call on the same object, since `Created` calls this as well as the
    // scene's initializers.
    if (instance()) return;
    Service<LiveFetcher>() = {this};
    KeepAcrossScenes(sceneObject());
    if (_updateInterval > 0 && !_host.empty()) StartRoutine(this, FetchRegularly());
}

Routine TimeFetcher::FetchRegularly() {
    while (true) {
        GetTime({});
        // Until the first answer it looks again after 1 second rather than the default 25; while a
        // fetch is running, `GetTime` just joins it.
        co_await Seconds{_isFetched ? _updateInterval : retryDelay};
    }
}

Routine TimeFetcher::Fetch() {
    while (true) {
        while (Time::unscaledTime() < _earliestRequest) co_await NextFrame{};

        const auto request = WebRequest::Get(timeApiUrl());
        _earliestRequest = Time::unscaledTime() + retryDelay;
        std::optional<WebReply> reply;
        while (!reply) {
            co_await NextFrame{};
            reply = request->Poll();
        }
        if (reply->succeeded()) co_return Receive(reply->body);

        _earliestRequest = Time::unscaledTime() + retryDelay;
        Guarded(this, [this] { onFailedWebRequest.Dispatch(); });
    }
}

void TimeFetcher::Receive(const std::string& body) {
    // From here on, a handler that asks for the time starts a new fetch.
    _fetch = {};
    // Taken out of the member first, so that a callback calling `GetTime` adds to a new list and
    // not to the one being looped over.
    const auto waiting = std::exchange(_waiting, {});

    const auto time = ParseDateTime(ReadResponse(body).datetime);
    if (!time) throw std::runtime_error("the reply of " + _host + " holds no readable \"datetime\"");
    // The new time is in place before any handler runs, so a handler that calls `now` already gets
    // it.
    _isFetched = true;
    _lastFetchedTime = *time;
    _stopwatchStart = std::chrono::steady_clock::now();

    onTimeUpdate.Dispatch(*time);
    for (const auto& onSuccess : waiting) onSuccess(*time);
}

}  // namespace core
