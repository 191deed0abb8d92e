/*
 * Answers TLS connections on loopback one after another, on a thread of its own, with one canned
 * response. The constructor listens before it starts that thread, and the destructor stops it
 * before freeing what it uses. The last request passes from that thread to callers under a mutex.
 */
#include "https_server.hpp"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace support {
namespace {

// Subject and issuer are the same name and the key signs its own certificate, so a client can take
// the file as the authority too.
void Certify(SSL_CTX* tls, const std::string& address) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_set_pubkey(certificate, key);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, name);
    auto* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(certificate, names, -1);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate, key, EVP_sha256());

    // The context holds its own references, so the local ones can be freed below.
    SSL_CTX_use_certificate(tls, certificate);
    SSL_CTX_use_PrivateKey(tls, key);
    X509_EXTENSION_free(names);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

}  // namespace

HttpsServer::HttpsServer(std::string response, const std::string& certifiedAddress)
    : _response(std::move(response)),
      _tls(SSL_CTX_new(TLS_server_method())),
      _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Writing to a connection that the client has dropped would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    Certify(_tls, certifiedAddress);

    // The port stays 0, so the system picks a free one, which getsockname then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_listener, generic, size) || listen(_listener, 4) || getsockname(_listener, generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    _port = ntohs(address.sin_port);

    _thread = std::thread([this] {
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection))
            Answer(connection);
    });
}

HttpsServer::~HttpsServer() {
    // Makes the blocked accept fail, which ends the thread's loop; without it the join would wait
    // forever.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
    SSL_CTX_free(_tls);
}

std::string HttpsServer::lastRequest() const {
    const std::lock_guard lock(_mutex);
    return _lastRequest;
}

void HttpsServer::WriteCertificate(const std::filesystem::path& file) const {
    BIO* output = BIO_new_file(file.c_str(), "w");
    PEM_write_bio_X509(output, SSL_CTX_get0_certificate(_tls));
    BIO_free(output);
}

void HttpsServer::Answer(int connection) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(_tls), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) != 1) return;

    char request[4096];
    const int size = SSL_read(session.get(), request, sizeof request);
    // A client that leaves before sending anything does not change the last request.
    if (size <= 0) return;
    {
        const std::lock_guard lock(_mutex);
        _lastRequest.assign(request, size);
    }

    if (_response.empty())
        SSL_read(session.get(), request, sizeof request);
    else
        SSL_write(session.get(), _response.data(), static_cast<int>(_response.size()));
    // Tells the client that the stream ended on purpose, since responses need not state their
    // length.
    SSL_shutdown(session.get());
}

}  // namespace support
