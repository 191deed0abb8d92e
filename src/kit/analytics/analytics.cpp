/*
 * Wraps sends so that each goes out once, by way of a flag saved in the app's analytics file. The
 * flag's key is built from the event's name, its group if there is one, and a suffix that keeps
 * events and checkpoints apart.
 */
#include "kit/analytics/analytics.hpp"

#include "core/saves/save_paths.hpp"
#include "engine/storage/serializer.hpp"

namespace kit {
namespace {

/// True only the first time that it is asked for this key.
bool RaiseFlag(const std::string& key) {
    auto& serializer = Service<Serializer>();
    // A key that was never saved loads as false, which marks the first time.
    if (serializer.LoadFromFile(key, SavePaths::appAnalyticsFile, false)) return false;
    // The flag is saved before the caller sends, so a repeated call from within the send finds it
    // raised.
    serializer.SaveToFile(key, SavePaths::appAnalyticsFile, true);
    return true;
}

}  // namespace

void IAnalyticsExtesions::SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    if (RaiseFlag(eventId + "_event_fired")) analytics.SendDesignEvent(eventId);
}

void IAnalyticsExtesions::SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId,
                                            const std::string& eventGroup) {
    if (RaiseFlag(eventGroup + "_" + eventId + "_event_fired")) analytics.SendEvent(eventId, eventGroup);
}

void IAnalyticsExtesions::SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId) {
    if (RaiseFlag(eventId + "_checkpoint_fired")) analytics.SendCheckpoint(eventId);
}

}  // namespace kit
