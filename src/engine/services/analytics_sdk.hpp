#pragma once

#include <string_view>

#include "engine/scene/event.hpp"

namespace engine {

/// The device that analytics events end up in. `kind` is "design" or "checkpoint".
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Record(std::string_view kind, std::string_view name) = 0;
};

/// A service that stands in for a publisher's analytics kit. It becomes ready in the first frame.
class AnalyticsSdk {
public:
    bool isInitialized() const { return _initialized; }

    void SendDesignEvent(std::string_view name);
    void SendCheckpoint(std::string_view name);

    void Step();

    Event<> onInitialized;

private:
    bool _initialized = false;
};

}  // namespace engine
