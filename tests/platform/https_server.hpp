#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace support {

/// A real HTTPS server on loopback, with a key and a self-signed certificate of its own making.
class HttpsServer {
public:
    /// Sends `response` to every request as it stands; when that is empty, waits for the client to give up.
    explicit HttpsServer(std::string response, const std::string& certifiedAddress = "127.0.0.1");
    ~HttpsServer();

    std::string host() const { return "127.0.0.1:" + std::to_string(_port); }
    std::string lastRequest() const;
    void WriteCertificate(const std::filesystem::path& file) const;

private:
    void Answer(int connection);

    std::string _response;
    SSL_CTX* _tls;
    int _listener;
    int _port = 0;
    mutable std::mutex _mutex;
    std::string _lastRequest;
    std::thread _thread;
};

}  // namespace support
