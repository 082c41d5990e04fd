/*
 * Checks a banner's addresses and id, and names its picture file.
 */
#include "promotion/brask_banner/banner_info.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "promotion/common/text.h"
#include "promotion/names.h"

namespace BraskBanner {

bool BannerInfo::IsValidUrl(std::string_view url) {
  const std::string storeHost = CurrentDevice().Setting("app_store_host");
  // The store scheme counts only with a configured host; with an empty one, the prefix would match
  // any address of that scheme.
  return url.starts_with("http://") || url.starts_with("https://") ||
         (!storeHost.empty() && url.starts_with("itms-apps://" + storeHost));
}

bool BannerInfo::IsValid() const {
  const char* fault = !IsValidUrl(Curl)   ? "CURL"
                      : !IsValidUrl(Turl) ? "TURL"
                      : !IsValidUrl(Surl) ? "SURL"
                      : !IsValidUrl(Pic)  ? "PIC"
                      : Id.empty()        ? "BannerId"
                                          : nullptr;
  if (fault) LogWarning("{} is not valid", fault);
  return !fault;
}

// Banner uses this name both to look in the cache and to load, so the two agree.
std::string BannerInfo::Filename() const { return LastSegment(Pic); }

}  // namespace BraskBanner
