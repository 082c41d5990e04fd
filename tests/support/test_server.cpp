/*
 * Runs an httplib server on a thread of its own, on a free loopback port. Each request goes
 * through Serve, which gets a reply from ReplyTo and sends it whole, cut short or stalled. The
 * test and the server's threads share the handlers and the recorded requests under one mutex,
 * while stalled replies wait on a separate atomic flag.
 */
#include "support/test_server.h"

// As the system's library was built.
#define CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fmt/format.h>

#include "engine/storage/temporary_folder.h"

namespace testing_support {
namespace {

constexpr const char* kHost = "127.0.0.1";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Makes a throwaway key and a certificate for it, valid from an hour ago to an hour ahead, and
// writes the certificate out as PEM so that a client can be told to trust it.
std::unique_ptr<httplib::Server> SecureServer(const std::filesystem::path& certificateFile) {
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  const Owned<X509> certificate(X509_new(), &X509_free);
  X509_set_version(certificate.get(), X509_VERSION_3);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate its own root.
  X509_set_issuer_name(certificate.get(), name);
  // Clients that connect to an IP address look for it among the alternative names, so the common
  // name alone would not do.
  const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                      &X509_EXTENSION_free);
  X509_add_ext(certificate.get(), address.get(), -1);
  // Signed last, because the signature covers all the fields and the extension set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct TestServer::State {
  Reply ReplyTo(const httplib::Request& request) {
    const SeenRequest seen{
        request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body};
    Handler chosen = [](const SeenRequest&) { return Reply{.status = 404}; };
    {
      const std::lock_guard lock(mutex);
      requests.push_back(seen);
      for (const auto& [path, handler] : handlers) {
        // Matched against the path without its query, so "/a" also answers "/a?x=1".
        const bool covers = path.ends_with('*') && request.path.starts_with(path.substr(0, path.size() - 1));
        if (covers || path == request.path) chosen = handler;
      }
    }
    // Called on a copy and after the lock is gone, so a handler may itself call Handle or Requests
    // without a deadlock.
    return chosen(seen);
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = ReplyTo(request);
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.cutAfter) {
      // With a body of 10 bytes and a cut after 4, the first call writes 4 and the next, at offset
      // 4, returns false, on which httplib drops the connection. The reply is captured by value
      // because this runs after Serve has returned.
      const auto cut = [reply](size_t offset, size_t, httplib::DataSink& sink) {
        return offset == 0 && sink.write(reply.body.data(), *reply.cutAfter);
      };
      return response.set_content_provider(reply.body.size(), "application/octet-stream", cut);
    }
    if (!reply.stallAfter) return response.set_content(reply.body, "application/octet-stream");
    response.set_content_provider(
        reply.body.size(), "application/octet-stream", [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
          // With a body of 10 bytes and a stall after 4, the first call sends bytes 0 to 3, and
          // the second waits for the release and sends the other 6.
          const size_t end = offset < *reply.stallAfter ? *reply.stallAfter : reply.body.size();
          if (offset >= *reply.stallAfter) released.wait(false);
          return sink.write(reply.body.data() + offset, end - offset);
        });
  }

  engine::TemporaryFolder folder;
  std::unique_ptr<httplib::Server> server;
  std::string base;
  std::thread listener;
  std::atomic<bool> released = false;
  std::mutex mutex;
  std::map<std::string, Handler> handlers;
  std::vector<SeenRequest> requests;
};

TestServer::TestServer(Scheme scheme) : _state(std::make_unique<State>()) {
  const bool secure = scheme == Scheme::Https;
  _state->server = secure ? SecureServer(CertificateFile()) : std::make_unique<httplib::Server>();
  httplib::Server& server = *_state->server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
  server.Get(".*", serve).Put(".*", serve).Post(".*", serve);
  // Binding comes before the thread starts, so the port is already known when the constructor
  // ends.
  _state->base = fmt::format("{}://{}:{}", secure ? "https" : "http", kHost, server.bind_to_any_port(kHost));
  _state->listener = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();  // until then, stopping it would do nothing
}

TestServer::~TestServer() {
  // Stalled replies must be let go first, or the join below would wait for them forever.
  Release();
  _state->server->stop();
  _state->listener.join();
}

std::string TestServer::Address(const std::string& path) const { return _state->base + path; }

std::filesystem::path TestServer::CertificateFile() const { return _state->folder.Path() / "certificate.pem"; }

void TestServer::Answer(const std::string& path, Reply reply) {
  Handle(path, [reply = std::move(reply)](const SeenRequest&) { return reply; });
}

void TestServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(_state->mutex);
  // A second handler for the same path replaces the first.
  _state->handlers[path] = std::move(handler);
}

void TestServer::Release() {
  // Never set back, so replies that would stall later go straight through.
  _state->released = true;
  _state->released.notify_all();
}

std::vector<SeenRequest> TestServer::Requests() const {
  const std::lock_guard lock(_state->mutex);
  return _state->requests;
}

std::vector<std::string> TestServer::RequestLines() const {
  std::vector<std::string> lines;
  for (const SeenRequest& request : Requests()) lines.push_back(request.method + " " + request.target);
  return lines;
}

}  // namespace testing_support
