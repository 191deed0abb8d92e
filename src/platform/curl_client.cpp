#include "platform/curl_client.hpp"

#include <curl/curl.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace platform {
namespace {

using engine::WebReply;

/// The web library, opened at the first request rather than with the program: with all the libraries that
/// it draws in, it would delay the first frame. Once open it stays, since it cannot safely be closed.
struct Curl {
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_strerror) multiStrerror = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    /// Why it could not be opened; then it serves no request.
    std::string error;
};

Curl Open() {
    constexpr const char* name = "libcurl.so.4";
    Curl curl;
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    const auto find = [&](auto& function, const char* symbol) {
        if (library)
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, symbol));
        if (function || !curl.error.empty()) return;
        const char* why = dlerror();
        curl.error = fmt::format("the web library {} cannot be opened ({})", name, why ? why : symbol);
    };
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiStrerror, "curl_multi_strerror");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiCleanup, "curl_multi_cleanup");
    return curl;
}

const Curl& Library() {
    static const Curl curl = Open();
    return curl;
}

struct FailedRequest : engine::WebRequest {
    explicit FailedRequest(std::string error) : error(std::move(error)) {}
    std::optional<WebReply> Poll() override { return WebReply{.error = error}; }

    std::string error;
};

class CurlRequest : public engine::WebRequest {
public:
    CurlRequest(const std::string& url, const CurlClient& client) : _largestReply(client.largestReply) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(client.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Append);
        Set(CURLOPT_WRITEDATA, this);
        // Giving up must not wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);

        // A folder of authorities is searched on demand; their bundle would be parsed whole, inside a frame.
        const char* authorityFolder = nullptr;
        _curl.easyGetinfo(_transfer, CURLINFO_CAPATH, &authorityFolder);
        if (authorityFolder) Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
        if (!client.extraAuthority.empty()) Set(CURLOPT_CAINFO, client.extraAuthority.c_str());

        _curl.multiAddHandle(_driver, _transfer);
    }
    CurlRequest(const CurlRequest&) = delete;

    ~CurlRequest() override {
        _curl.multiRemoveHandle(_driver, _transfer);
        _curl.easyCleanup(_transfer);
        _curl.multiCleanup(_driver);
    }

    std::optional<WebReply> Poll() override {
        int count = 0;
        if (const CURLMcode fault = _curl.multiPerform(_driver, &count))
            return WebReply{.error = _curl.multiStrerror(fault)};
        const CURLMsg* done = _curl.multiInfoRead(_driver, &count);
        if (!done) return {};

        const CURLcode result = done->data.result;
        if (result == CURLE_WRITE_ERROR) return WebReply{.error = "the reply is too large"};
        if (result != CURLE_OK) return WebReply{.error = _curl.easyStrerror(result)};

        long status = 0;
        _curl.easyGetinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
        if (status / 100 != 2) return WebReply{.error = "HTTP status " + std::to_string(status)};
        return WebReply{.body = std::move(_body)};
    }

private:
    void Set(CURLoption option, auto value) { _curl.easySetopt(_transfer, option, value); }

    static std::size_t Append(char* bytes, std::size_t, std::size_t count, void* context) {
        auto& request = *static_cast<CurlRequest*>(context);
        if (request._body.size() + count > request._largestReply) return CURL_WRITEFUNC_ERROR;
        request._body.append(bytes, count);
        return count;
    }

    const Curl& _curl = Library();
    CURL* _transfer = _curl.easyInit();
    CURLM* _driver = _curl.multiInit();
    std::size_t _largestReply;
    std::string _body;
};

}  // namespace

std::unique_ptr<engine::WebRequest> CurlClient::Get(const std::string& url) {
    if (const std::string& error = Library().error; !error.empty())
        return std::make_unique<FailedRequest>(error);
    return std::make_unique<CurlRequest>(url, *this);
}

}  // namespace platform
