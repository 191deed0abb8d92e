/*
 * Keeps event names in two places. `Record` writes to the app's analytics file at once, and
 * `WasCheckpointSent` reads it back; `Remember` collects names in memory until a save call moves
 * them to the module's own file.
 */
#include "kit/analytics/base_analytics.hpp"

#include <algorithm>
#include <utility>

#include "core/saves/save_paths.hpp"
#include "engine/storage/serializer.hpp"

namespace kit {
namespace {

std::vector<std::string> LoadNames(const std::string& key, const std::string& file) {
    return Service<Serializer>().LoadFromFile(key, file, std::vector<std::string>());
}

void AppendNames(const std::string& key, const std::string& file, const std::vector<std::string>& more) {
    // The stored list is read, extended and written back whole, so earlier names survive and
    // duplicates are kept.
    auto names = LoadNames(key, file);
    names.insert(names.end(), more.begin(), more.end());
    Service<Serializer>().SaveToFile(key, file, names);
}

}  // namespace

void BaseAnalytics::SendEvent(const std::string& eventName, const std::string& eventGroup) {
    SendDesignEvent(eventGroup + "_" + eventName);
}

void BaseAnalytics::SaveKeyEvents(const std::string& key) {
    // The exchange empties the list in memory as it is handed over, so a second save does not
    // append the same names again.
    AppendNames(key, GetEventsSavePath(), std::exchange(_firedEventsDict[key], {}));
}

void BaseAnalytics::SaveAllKeyEvents() {
    // `SaveKeyEvents` empties the list but leaves its key in the map, so this loop's iterators
    // stay valid.
    for (const auto& [key, names] : _firedEventsDict)
        if (!names.empty()) SaveKeyEvents(key);
}

void BaseAnalytics::Load() {
    // Set before the dispatch, so listeners that ask `isLoaded` get true. `OnLoad` comes last,
    // once they have been told.
    _isLoaded = true;
    loaded.Dispatch();
    OnLoad();
}

void BaseAnalytics::Remember(const std::string& key, const std::string& eventName) {
    _firedEventsDict[key].push_back(eventName);
}

bool BaseAnalytics::WasCheckpointSent(const std::string& eventName) {
    return std::ranges::count(LoadNames(CheckpointSaveKey, SavePaths::appAnalyticsFile), eventName) > 0;
}

void BaseAnalytics::Record(const std::string& key, const std::string& eventName) {
    AppendNames(key, SavePaths::appAnalyticsFile, {eventName});
}

}  // namespace kit
