#pragma once

#include <filesystem>

#include "engine/services/analytics_sdk.hpp"
#include "engine/storage/data_folder.hpp"

namespace platform {

/// Appends each event as one line of JSON to Analytics.jsonl in the data folder. Nothing leaves the machine.
class AnalyticsLog : public engine::AnalyticsSink {
public:
    explicit AnalyticsLog(const std::filesystem::path& dataFolder);

    /// Drops the event when the file cannot be written: the saves beside it already tell the player. Like
    /// a save, it is written through no link, and whatever else stands in its place is set aside.
    void Record(std::string_view kind, std::string_view name) override;

private:
    engine::DataFolder _folder;
};

}  // namespace platform
