/*
 * Fetches one HTTPS resource per request without blocking the caller. `Get` builds a request that
 * owns both its transfer and the curl driver that runs it, and the network moves on only while
 * `Poll` is called. `Poll` returns nothing until the transfer ends, then a reply holding either
 * the body that `Append` gathered or an error text. Call it repeatedly until a reply comes.
 */
#include "platform/curl_client.hpp"

#include <curl/curl.h>

namespace platform {
namespace {

using engine::WebReply;

class CurlRequest : public engine::WebRequest {
public:
    CurlRequest(const std::string& url, const CurlClient& client) : _largestReply(client.largestReply) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(client.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Append);
        // Curl keeps this pointer for `Append`, so the object must stay at one address; hence no
        // copying.
        Set(CURLOPT_WRITEDATA, this);
        // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);

        // A folder of authorities is searched on demand; their bundle would be parsed whole, inside a frame.
        const char* authorityFolder = nullptr;
        curl_easy_getinfo(_transfer, CURLINFO_CAPATH, &authorityFolder);
        if (authorityFolder) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        if (!client.extraAuthority.empty()) Set(CURLOPT_CAINFO, client.extraAuthority.c_str());

        curl_multi_add_handle(_driver, _transfer);
    }
    CurlRequest(const CurlRequest&) = delete;

    ~CurlRequest() override {
        // The transfer has to leave the driver before either of them is freed.
        curl_multi_remove_handle(_driver, _transfer);
        curl_easy_cleanup(_transfer);
        curl_multi_cleanup(_driver);
    }

    std::optional<WebReply> Poll() override {
        int count = 0;
        if (const CURLMcode fault = curl_multi_perform(_driver, &count))
            return WebReply{.error = curl_multi_strerror(fault)};
        // Curl hands out the finished message once, so a `Poll` after the reply returns nothing.
        const CURLMsg* done = curl_multi_info_read(_driver, &count);
        if (!done) return {};

        const CURLcode result = done->data.result;
        if (result == CURLE_WRITE_ERROR) return WebReply{.error = "the reply is too large"};
        if (result != CURLE_OK) return WebReply{.error = curl_easy_strerror(result)};

        long status = 0;
        curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and passes, 404 gives 4 and
        // fails.
        if (status / 100 != 2) return WebReply{.error = "HTTP status " + std::to_string(status)};
        return WebReply{.body = std::move(_body)};
    }

private:
    void Set(CURLoption option, auto value) { curl_easy_setopt(_transfer, option, value); }

    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& request = *static_cast<CurlRequest*>(context);
        // A body of exactly the limit passes. One byte more ends the transfer with the write error
        // that `Poll` reports as too large.
        if (request._body.size() + count > request._largestReply) return CURL_WRITEFUNC_ERROR;
        request._body.append(bytes, count);
        return count;
    }

    CURL* _transfer = curl_easy_init();
    CURLM* _driver = curl_multi_init();
    std::size_t _largestReply;
    std::string _body;
};

}  // namespace

std::unique_ptr<engine::WebRequest> CurlClient::Get(const std::string& url) {
    return std::make_unique<CurlRequest>(url, *this);
}

}  // namespace platform
