// One usage event, and its signature.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "promotion/brask_stat/light_json.h"
#include "promotion/common/date_time_extension.h"

namespace BraskStat {

struct Event {
  Data ToDictionary() const;
  std::string CreateSignature() const;

  std::string EventType;
  std::optional<std::string> UserId;
  std::optional<std::string> SessionId;
  int64_t Timestamp = DateTimeExtension::ToUnixTimestamp(LocalNow());
  std::string AppVersion;
  std::string PlayerExpLevel;
  std::string Application;
  std::string AppSecret;  // only signs: it is never written or sent
  Data Parameters;
};

}  // namespace BraskStat
