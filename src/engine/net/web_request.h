// What is asked of a server, and what came back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

struct WebRequest {
  std::string method = "GET";  // or HEAD, PUT, POST
  // Only http and https, also after a redirect; the path is sent as it is. With an empty one no request is made.
  std::string address;
  std::vector<std::pair<std::string, std::string>> headers;
  Bytes body;
  // Real seconds without a connection, or without a byte, after which it fails.
  float timeout = 30;
  // A longer answer is a failure.
  int64_t sizeLimit = 64 << 20;
  // When set, the answer goes to this file and not into memory. The file appears only once it is whole.
  std::filesystem::path saveTo;
};

struct WebResponse {
  bool Succeeded() const { return error.empty(); }

  // Set for any failure, a status outside 200 to 299 included.
  std::string error;
  int status = 0;                              // 0 when no answer came
  std::map<std::string, std::string> headers;  // by lower-case name
  Bytes body;
};

}  // namespace engine
