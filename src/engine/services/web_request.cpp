/*
 * Hands a GET to the runtime's web client or, without one, returns a request whose every Poll
 * gives an error reply at once.
 */
#include "engine/services/web_request.hpp"

#include "engine/runtime/runtime.hpp"

namespace engine {
namespace {

struct OfflineRequest : WebRequest {
    std::optional<WebReply> Poll() override { return WebReply{.error = "there is no network"}; }
};

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    WebClient* client = Runtime::current().options().devices.web;
    return client ? client->Get(url) : std::make_unique<OfflineRequest>();
}

}  // namespace engine
