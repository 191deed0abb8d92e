#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/modules/installer.hpp"
#include "kit/analytics/base_analytics.hpp"

namespace kit {

/// Reports to the publisher, and is loaded when the publisher's kit is ready.
class PelkoAnalytics final : public BaseAnalytics {
public:
    PelkoAnalytics();

    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    std::string GetEventsSavePath() const override;

private:
    void OnLoad() override;
};

/// Reports to nobody, and takes its time to load as a real kit would.
class DebugAnalytics final : public BaseAnalytics {
public:
    static constexpr const char* SavePath = "Analytics/History.save";

    /// Loading goes on through a scene change if `host` survives it.
    explicit DebugAnalytics(const Ref<const Object>& host = {});

    void SendDesignEvent(const std::string& eventName) override;
    void SendCheckpoint(const std::string& eventName) override;
    std::string GetEventsSavePath() const override { return SavePath; }
};

/// Beside the cross-scene container, it decides which module the game gets as its `IAnalytics`.
class AnalyticsInstaller : public CrossModuleInstaller {
public:
    std::vector<ModuleInfo<ICrossSceneModule>> GetModules() override;

protected:
    virtual std::shared_ptr<BaseAnalytics> GetAnalytics() = 0;
};

class PelkoInstaller : public AnalyticsInstaller {
    std::shared_ptr<BaseAnalytics> GetAnalytics() override { return std::make_shared<PelkoAnalytics>(); }
};

class DebugAnalyticsInstaller : public AnalyticsInstaller {
    std::shared_ptr<BaseAnalytics> GetAnalytics() override { return std::make_shared<DebugAnalytics>(this); }
};

}  // namespace kit
