/*
 * Passes design events and checkpoints to the runtime's analytics sink, and drops them when there
 * is none. Sending does not wait for initialization, which the first Step announces once.
 */
#include "engine/services/analytics_sdk.hpp"

#include "engine/runtime/report.hpp"
#include "engine/runtime/runtime.hpp"

namespace engine {
namespace {

void Send(std::string_view kind, std::string_view name) {
    if (AnalyticsSink* sink = Runtime::current().options().devices.analytics) sink->Record(kind, name);
}

}  // namespace

void AnalyticsSdk::SendDesignEvent(std::string_view name) {
    Send("design", name);
}

void AnalyticsSdk::SendCheckpoint(std::string_view name) {
    Send("checkpoint", name);
}

void AnalyticsSdk::Step() {
    if (_initialized) return;
    // Set first, so handlers already see isInitialized as true.
    _initialized = true;
    Guarded(nullptr, [this] { onInitialized.Invoke(); });
}

}  // namespace engine
