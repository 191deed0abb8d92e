#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.hpp"
#include "core/saves/save_property.hpp"
#include "core/time/date_time.hpp"
#include "engine/routines/routine.hpp"

namespace core {

/// The part of a world-time service's reply that matters.
struct TimeApiResponse {
    std::string datetime;
};

/// Keeps a UTC time that the device's clock cannot falsify: a world-time service's last answer plus the real
/// time since. Until there is an answer, and while `_host` is empty, the device's clock stands in.
class TimeFetcher : public Component, public ISceneInitializer {
public:
    static void Describe(Class<TimeFetcher>& type);

    /// The first fetcher, which survives scene loads; null before there is one.
    static Ref<TimeFetcher> instance();

    DateTime now();
    DateTime today();
    DateTime lastFetchedTime() const { return _lastFetchedTime; }
    bool isFetched() const { return _isFetched; }
    std::string timeApiUrl() const;

    /// A saved offset on `now`, for testing.
    TheSaveProperty<int>& cheatAddTimeSave();
    TimeSpan cheatAddTime();
    void AddCheatTime(int timeSeconds);
    void ResetCheatTime();

    /// Starts a fetch, or joins the one under way. It is repeated until a request succeeds.
    void GetTime(Handler<DateTime> onSuccess);

    InitializeOrder order() const override { return InitializeOrder::Init; }
    void Initialize() override;

    TheSignal<DateTime> onTimeUpdate;
    TheSignal<> onFailedWebRequest;

protected:
    void Created() override { Initialize(); }

private:
    Routine FetchRegularly();
    Routine Fetch();
    void Receive(const std::string& body);

    float _updateInterval = 25;
    std::string _host;

    DateTime _lastFetchedTime;
    std::chrono::steady_clock::time_point _stopwatchStart;
    bool _isFetched = false;
    std::optional<TheSaveProperty<int>> _cheatAddTimeSaveCached;

    RoutineHandle _fetch;
    std::vector<Handler<DateTime>> _waiting;
    double _earliestRequest = 0;  ///< in unscaled time
};

}  // namespace core
