/*
 * Splits an address into host, path and query, and compares two addresses by a normalized form of
 * these parts.
 */
#include "launcher/downloader/url.h"

#include <charconv>

#include "foundation/generic/string_extensions.h"
#include "launcher/names.h"

namespace Tovalinka {
namespace {

// Cuts the text at the first of these marks, and gives what came after the cut.
std::string_view CutAt(std::string_view& text, std::string_view marks) {
  // Without a mark the cut falls at the end, and the rest is empty. The rest keeps its mark: "a?x"
  // leaves "a" and gives "?x".
  const std::string_view rest = text.substr(std::min(text.find_first_of(marks), text.size()));
  text.remove_suffix(rest.size());
  return rest;
}

// Leaves the escapes of delimiters, whose decoding would change the address's meaning.
std::string Normalized(const Url& url) {
  const std::string text = url.host + url.path + url.query;
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char code = 0;
    // Both digits must be hexadecimal: "%41" becomes "A", while "%4g" and the delimiter "%2F"
    // stay.
    const bool escape = text[i] == '%' && i + 2 < text.size() &&
                        std::from_chars(&text[i + 1], &text[i + 3], code, 16).ptr == &text[i + 3] &&
                        std::string_view("%/?#&=+;:@").find(static_cast<char>(code)) == std::string_view::npos;
    decoded += escape ? static_cast<char>(code) : text[i];
    if (escape) i += 2;
  }
  return StringExtensions::ToLower(decoded);
}

}  // namespace

std::optional<Url> Url::Parse(std::string_view address) {
  const size_t scheme = address.find("://");
  if (scheme == 0 || scheme == std::string_view::npos) return std::nullopt;
  std::string_view host = address.substr(scheme + 3);
  // The fragment goes first and the query next, since either may contain the marks that are cut at
  // later.
  CutAt(host, "#");
  const std::string_view query = CutAt(host, "?");
  const std::string_view path = CutAt(host, "/");
  // Without an "@", npos + 1 wraps to 0 and nothing is removed.
  host.remove_prefix(host.rfind('@') + 1);
  // Drops a port, but leaves the colons of a bare "[::1]" alone.
  if (!host.ends_with(']')) host = host.substr(0, host.rfind(':'));
  if (host.empty()) return std::nullopt;
  return Url{std::string(host), path.empty() ? "/" : std::string(path), std::string(query)};
}

bool Url::Same(std::string_view a, std::string_view b) {
  const auto first = Parse(a);
  const auto second = Parse(b);
  return first && second ? Normalized(*first) == Normalized(*second) : a == b;
}

}  // namespace Tovalinka
