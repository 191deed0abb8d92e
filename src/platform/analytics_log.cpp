/*
 * Stamps each event with the UTC time and appends it to the log as one JSON object per line.
 */
#include "platform/analytics_log.hpp"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/runtime/report.hpp"

namespace platform {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataFolder) : _folder(dataFolder) {}

void AnalyticsLog::Record(std::string_view kind, std::string_view name) {
    using Json = nlohmann::ordered_json;
    const Json event = {
        {"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)))}, {"kind", kind}, {"name", name}};
    try {
        // Without the replace mode, a name that is not valid UTF-8 would make `dump` throw a type
        // that the catch below does not take.
        const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
        for (const std::string& setAside : _folder.Append("Analytics.jsonl", line)) engine::Warn(setAside);
    } catch (const engine::StorageError&) {
    }
}

}  // namespace platform
