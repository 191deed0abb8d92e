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

void Report(const std::string& message) {
    auto& reports = Service<Reports>();
    if (!reports.written.insert(message).second) return;
    reports.untaken.push_back(message);
    fmt::print(stderr, "daubery: {}\n", message);
}

void Report(Ref<const Object> source, const std::string& message) {
    Report(source ? source->label() + ": " + message : message);
}

std::vector<std::string> TakeReports() {
    return std::exchange(Service<Reports>().untaken, {});
}

}  // namespace engine
