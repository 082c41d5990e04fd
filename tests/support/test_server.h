// A real HTTP or HTTPS server on loopback, for as long as this lives. It records every request, and answers 404 to
// those it was not told about.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct SeenRequest {
  std::string method;
  std::string target;  // the path and the query, as sent
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Reply {
  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  std::optional<size_t> stallAfter;  // sends that many bytes of the body, and the rest only after Release
  std::optional<size_t> cutAfter;    // announces the whole body, and hangs up after that many bytes
};

class TestServer {
 public:
  enum class Scheme { Http, Https };
  // Runs on a thread of the server's.
  using Handler = std::function<Reply(const SeenRequest&)>;

  explicit TestServer(Scheme scheme = Scheme::Http);
  ~TestServer();

  // "http://127.0.0.1:PORT" and the path.
  std::string Address(const std::string& path = {}) const;
  // The self-signed certificate of an HTTPS server.
  std::filesystem::path CertificateFile() const;

  // For any method and query. A path that ends in "*" stands for all that begin so.
  void Answer(const std::string& path, Reply reply);
  void Handle(const std::string& path, Handler handler);
  void Release();

  std::vector<SeenRequest> Requests() const;
  // "GET /path?query" for each.
  std::vector<std::string> RequestLines() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace testing_support
