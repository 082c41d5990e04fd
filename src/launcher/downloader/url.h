// The parts of a web address that the downloaders look at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovalinka {

struct Url {
  // Nothing for an address that is not absolute.
  static std::optional<Url> Parse(std::string_view address);
  // By host, path and query, in any case and with or without needless percent-escapes.
  static bool Same(std::string_view a, std::string_view b);

  // The path's last segment.
  std::string FileName() const { return path.substr(path.rfind('/') + 1); }

  std::string host;
  std::string path;
  std::string query;
};

}  // namespace Tovalinka
