/*
 * Provides one module that reports through the analytics kit and one that only keeps a history,
 * along with the installer code that registers either as `IAnalytics`. Both skip checkpoints that
 * are already on record.
 */
#include "kit/analytics/analytics_modules.hpp"

#include "core/saves/save_paths.hpp"
#include "engine/services/analytics_sdk.hpp"
#include "kit/analytics/analytics.hpp"

namespace kit {

PelkoAnalytics::PelkoAnalytics() {
    auto& sdk = Service<AnalyticsSdk>();
    // If the kit is ready, `loaded` is dispatched inside this constructor, before anyone can
    // listen to it; users have to check `isLoaded` first.
    if (sdk.isInitialized())
        Load();
    else
        sdk.onInitialized.Add(this, &PelkoAnalytics::Load);
}

void PelkoAnalytics::OnLoad() {
    // Runs on every load, but `SendCheckpoint` lets it through only while the name is not on
    // record.
    SendCheckpoint("FirstLaunch");
}

void PelkoAnalytics::SendDesignEvent(const std::string& eventName) {
    Service<AnalyticsSdk>().SendDesignEvent(eventName);
    Record(DesignSaveKey, eventName);
}

void PelkoAnalytics::SendCheckpoint(const std::string& eventName) {
    if (WasCheckpointSent(eventName)) return;
    Service<AnalyticsSdk>().SendCheckpoint(eventName);
    Record(CheckpointSaveKey, eventName);
}

std::string PelkoAnalytics::GetEventsSavePath() const {
    return SavePaths::appAnalyticsFile;
}

DebugAnalytics::DebugAnalytics(const Ref<const Object>& host) {
    tween::Delay(3.5f, {this, &DebugAnalytics::Load}).SetLink(host);
}

void DebugAnalytics::SendDesignEvent(const std::string& eventName) {
    // Held in memory only, until `SaveKeyEvents` or `SaveAllKeyEvents` writes it to the history
    // file.
    Remember(DesignSaveKey, eventName);
}

void DebugAnalytics::SendCheckpoint(const std::string& eventName) {
    if (WasCheckpointSent(eventName)) return;
    // `WasCheckpointSent` reads the app's analytics file, so the name must go there as well as
    // into the history.
    Record(CheckpointSaveKey, eventName);
    Remember(CheckpointSaveKey, eventName);
}

std::vector<ModuleInfo<ICrossSceneModule>> AnalyticsInstaller::GetModules() {
    return {{typeid(IAnalytics), GetAnalytics()}};
}

}  // namespace kit
