// The countdown between two zone banners. It is stored, and goes on while the app is closed.
#pragma once

#include <chrono>

#include "engine/core/local_time.h"
#include "promotion/brask_banner/config.h"

namespace BraskBanner {

class BannerTimer {
 public:
  using Span = std::chrono::milliseconds;

  static constexpr auto LastCheckTimeKey = "braskbanner.last_check_time";
  static constexpr auto TimeoutKey = "braskbanner.timeout";

  // The configuration must outlive the timer.
  explicit BannerTimer(const Config& config);

  bool TimeToShowBanner() { return Timeout() <= Span::zero(); }
  Span Timeout();
  void SetTimeout(Span timeout);
  void Reset() { SetTimeout(_config.ShowBannerInterval); }

  void OnActivate();
  void OnDeactivate() { SaveState(); }
  void SaveState();
  void LoadState();

 private:
  static constexpr LocalTime _origin{};

  void UpdateTimeout();
  void LogState(const char* what) const;

  const Config& _config;
  Span _timeout{0};
  LocalTime _lastTimeoutCheck = _origin;
};

}  // namespace BraskBanner
