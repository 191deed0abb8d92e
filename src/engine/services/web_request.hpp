#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct WebReply {
    bool succeeded() const { return error.empty(); }

    std::string body;
    std::string error;
};

/// One HTTPS GET under way. Destroying it cancels it.
class WebRequest {
public:
    /// Through the runtime's `WebClient`; without one, the request fails.
    static std::unique_ptr<WebRequest> Get(const std::string& url);

    virtual ~WebRequest() = default;

    /// Call once a frame until it gives the reply. Never waits.
    virtual std::optional<WebReply> Poll() = 0;
};

/// The device that reaches the web.
class WebClient {
public:
    virtual ~WebClient() = default;
    virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

}  // namespace engine
