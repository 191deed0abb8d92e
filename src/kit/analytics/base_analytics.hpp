#pragma once

#include <map>
#include <string>
#include <vector>

#include "kit/analytics/analytics.hpp"

namespace kit {

/// What the analytics modules share: becoming ready, and the lists of event names in their save files.
class BaseAnalytics : public Object, public IAnalytics {
public:
    static constexpr const char* DesignSaveKey = "Design";
    static constexpr const char* CheckpointSaveKey = "Checkpoint";

    bool isLoaded() const override { return _isLoaded; }
    void SendEvent(const std::string& eventName, const std::string& eventGroup) override;

    /// Moves the events that are remembered in memory to the file at `GetEventsSavePath`.
    void SaveKeyEvents(const std::string& key);
    void SaveAllKeyEvents();

    virtual std::string GetEventsSavePath() const = 0;

protected:
    using Names = std::vector<std::string>;

    virtual void Load();
    /// After `loaded` has been dispatched.
    virtual void OnLoad() {}
    void Remember(const std::string& key, const std::string& eventName);

    static bool WasCheckpointSent(const std::string& eventName);
    /// Lists an event as sent, in the app's analytics file.
    static void Record(const std::string& key, const std::string& eventName);

private:
    std::map<std::string, Names> _firedEventsDict;
    bool _isLoaded = false;
};

}  // namespace kit
