/*
 * Derives from a banner record the file names of its media and the address of its page.
 */
#include "promotion/vyx_banner/banner_info.h"

#include <algorithm>

#include "promotion/common/text.h"
#include "promotion/names.h"

namespace VyxBanner {

std::optional<std::string> BannerInfo::ImageFilename() const {
  return ImageUrl ? std::optional(LastSegment(*ImageUrl)) : std::nullopt;
}

std::optional<std::string> BannerInfo::VideoFilename() const {
  return VideoUrl ? std::optional(LastSegment(*VideoUrl)) : std::nullopt;
}

std::optional<std::string> BannerInfo::Url() const {
  const size_t mark = UrlString.find("://");
  if (mark == std::string::npos) return std::nullopt;
  const std::string scheme = LowerCase(UrlString.substr(0, mark));
  if (scheme != "http" && scheme != "https" && scheme != "market" && scheme != "itms-apps") return std::nullopt;
  const size_t host = mark + 3;
  const size_t path = std::min(UrlString.find_first_of("/?#", host), UrlString.size());
  if (path == host) return std::nullopt;

  std::string url = LowerCase(UrlString.substr(0, path));
  if (scheme.starts_with("http") && UrlString[path] != '/') url += '/';
  return url + EscapedAddress(UrlString.substr(path));
}

}  // namespace VyxBanner
