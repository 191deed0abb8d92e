#pragma once

#include <string>

#include "kit/prelude.hpp"

namespace kit {

/// Where the game reports how far its player has come.
class IAnalytics : public ICrossSceneModule {
public:
    /// It may be so from the start: look here before waiting for `loaded`.
    virtual bool isLoaded() const = 0;

    virtual void SendDesignEvent(const std::string& eventName) = 0;
    /// The design event "group_name".
    virtual void SendEvent(const std::string& eventName, const std::string& eventGroup) = 0;
    /// Each name is sent once per installation.
    virtual void SendCheckpoint(const std::string& eventName) = 0;

    TheSignal<> loaded;
};

/// Sends that are made once per installation, each remembered by a flag of its own.
namespace IAnalyticsExtesions {

void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId);
void SendEventOnlyOnce(IAnalytics& analytics, const std::string& eventId, const std::string& eventGroup);
void SendCheckpointOnlyOnce(IAnalytics& analytics, const std::string& eventId);

}  // namespace IAnalyticsExtesions

}  // namespace kit
