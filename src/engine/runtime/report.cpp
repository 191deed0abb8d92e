#include "engine/runtime/report.hpp"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/service.hpp"

namespace engine {
namespace {

struct Reports {
    std::set<std::string> written;
    std::vector<std::string> untaken;
};

}  // namespace

void Warn(const std::string& line) {
    fmt::print(stderr, "daubery: {}\n", line);
}

void Report(const std::string& message) {
    auto& reports = Service<Reports>();
    if (!reports.written.insert(message).second) return;
    reports.untaken.push_back(message);
    Warn(message);
}

void Report(Ref<const Object> source, const std::string& message) {
    Report(source ? source->label() + ": " + message : message);
}

std::vector<std::string> TakeReports() {
    return std::exchange(Service<Reports>().untaken, {});
}

}  // namespace engine
