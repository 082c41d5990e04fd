#include "promotion/brask_banner/banner_timer.h"

#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "engine/storage/settings_store.h"
#include "promotion/common/date_time_extension.h"

namespace BraskBanner {
namespace {

using std::chrono::seconds;

int WholeSeconds(BannerTimer::Span span) {
  return static_cast<int>(std::clamp<int64_t>(std::chrono::duration_cast<seconds>(span).count(), INT_MIN, INT_MAX));
}

}  // namespace

BannerTimer::BannerTimer(const Config& config) : _config(config) { LoadState(); }

BannerTimer::Span BannerTimer::Timeout() {
  UpdateTimeout();
  return _timeout;
}

void BannerTimer::SetTimeout(Span timeout) {
  _timeout = timeout;
  _lastTimeoutCheck = LocalNow();
}

void BannerTimer::UpdateTimeout() {
  const LocalTime now = LocalNow();
  _timeout -= std::max(now - _lastTimeoutCheck, Span::zero());
  _lastTimeoutCheck = now;
}

void BannerTimer::OnActivate() {
  if (_lastTimeoutCheck <= _origin) LoadState();
}

void BannerTimer::SaveState() {
  UpdateTimeout();
  Settings().SetInt(TimeoutKey, WholeSeconds(_timeout));
  Settings().SetInt(LastCheckTimeKey, DateTimeExtension::ToUnixTimestamp(_lastTimeoutCheck));
  LogState("State saved");
}

void BannerTimer::LoadState() {
  _lastTimeoutCheck = _origin + seconds(Settings().GetInt(LastCheckTimeKey));
  _timeout = seconds(Settings().GetInt(TimeoutKey));
  if (const LocalTime now = LocalNow(); now < _lastTimeoutCheck) SetTimeout(_timeout - (_lastTimeoutCheck - now));
  LogState("State loaded");
}

void BannerTimer::LogState(const char* what) const {
  Log(LogLevel::Info, what);
  LogInfo("Last timeout check: {}", FormatTime(_lastTimeoutCheck, "%F %T"));
  LogInfo("Timeout: {}", WholeSeconds(_timeout));
}

}  // namespace BraskBanner
