// The statistics client. Init starts it; before that its other operations do nothing. The app itself never starts it.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "promotion/brask_stat/event_queue.h"
#include "promotion/brask_stat/player_stats.h"

namespace BraskStat {

class BraskStatMain : public Component {
 public:
  static constexpr auto FirstRunKey = "braskstat.first_run";
  static constexpr auto RegistrationTimeKey = "braskstat.registration_time";
  static constexpr auto LastLoginTimeKey = "braskstat.login_time";
  static constexpr auto UserIdKey = "braskstats.player_id";
  static constexpr auto GenderKey = "braskstats.player_gender";
  static constexpr auto AgeKey = "braskstats.player_age";
  static constexpr auto ExpLevelKey = "braskstats.player_expLevel";
  static constexpr auto BaseLevelKey = "braskstats.player_baseLevel";
  static constexpr auto FriendCountKey = "braskstats.player_friends";
  static constexpr auto AppFriendCountKey = "braskstats.player_appfriends";

  // Resets the two id generators to their defaults.
  BraskStatMain();

  static void Init(const std::string& appAlias, const std::string& appSecret, float resendLoginTimeoutMin);
  static Ref<BraskStatMain> Instance() { return _instance; }

  static void AddEvent(std::string eventType, Data data);
  static void AddEventLogin();
  static void Flush();
  static void SetUserId(std::string id);
  static void SetSessionId(std::string id);

  static std::string DefaultUserIdGenerator();
  static std::string DefaultSessionIdGenerator();

  static inline std::function<std::string()> UserIdGenerator;
  static inline std::function<std::string()> SessionIdGenerator;
  static inline BraskStat::PlayerStats PlayerStats;

 protected:
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  static bool FirstRun();
  static int RegistrationTime();
  static int LastLoginTime();
  static void RestorePlayerStats();
  static void StorePlayerStats();
  static Task<> AutoFlush();

  void InitInternal(const std::string& appAlias, const std::string& appSecret);
  void LoadCampaignTrackingInfo();
  void SendRegistration();
  void ResendLoginIfNeeded();

  static inline Ref<BraskStatMain> _instance;

  std::optional<EventQueue> _eventQueue;
  Data _referer;
  std::optional<LocalTime> _pauseTime;
  float _resendLoginTimeoutMin = 5;
};

}  // namespace BraskStat
