#include "platform/analytics_log.hpp"

#include <fmt/chrono.h>

#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataFolder) : _folder(dataFolder) {}

void AnalyticsLog::Record(std::string_view kind, std::string_view name) {
    using Json = nlohmann::ordered_json;
    const Json event = {
        {"time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::time(nullptr)))}, {"kind", kind}, {"name", name}};
    try {
        _folder.Append("Analytics.jsonl", event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
    } catch (const engine::StorageError&) {
    }
}

}  // namespace platform
