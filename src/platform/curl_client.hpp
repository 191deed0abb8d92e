#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>

#include "engine/services/web_request.hpp"

namespace platform {

/// HTTPS with the server's certificate and name checked. It costs nothing until the first request.
class CurlClient : public engine::WebClient {
public:
    std::unique_ptr<engine::WebRequest> Get(const std::string& url) override;

    std::chrono::milliseconds timeout{10'000};
    std::size_t largestReply = 64 * 1024;  ///< in bytes
    /// A PEM file to trust besides the system's authorities.
    std::filesystem::path extraAuthority;
};

}  // namespace platform
