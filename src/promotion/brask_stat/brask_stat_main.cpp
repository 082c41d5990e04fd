#include "promotion/brask_stat/brask_stat_main.h"

#include <random>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"
#include "engine/storage/settings_store.h"
#include "promotion/brask_stat/campaign_tracking_helper.h"

namespace BraskStat {
namespace {

constexpr std::pair<const char*, int PlayerStats::*> kStoredNumbers[] = {
    {BraskStatMain::AgeKey, &PlayerStats::Age},
    {BraskStatMain::ExpLevelKey, &PlayerStats::ExpLevel},
    {BraskStatMain::BaseLevelKey, &PlayerStats::BaseLevel},
    {BraskStatMain::FriendCountKey, &PlayerStats::FriendsCount},
    {BraskStatMain::AppFriendCountKey, &PlayerStats::AppFriendsCount}};

void StoreNow(const char* key) { Settings().SetInt(key, DateTimeExtension::ToUnixTimestamp(LocalNow())); }

}  // namespace

BraskStatMain::BraskStatMain() {
  UserIdGenerator = DefaultUserIdGenerator;
  SessionIdGenerator = DefaultSessionIdGenerator;
}

void BraskStatMain::Init(const std::string& appAlias, const std::string& appSecret, float resendLoginTimeoutMin) {
  if (_instance) return LogError("BraskStatMain instance already exists!");
  Ref<Node> node = FindNode("BraskStatMain");
  if (!node) node = Node::Create("BraskStatMain");
  _instance = node->Get<BraskStatMain>();
  if (!_instance) _instance = node->Add<BraskStatMain>();
  _instance->_resendLoginTimeoutMin = resendLoginTimeoutMin;
  _instance->InitInternal(appAlias, appSecret);
}

void BraskStatMain::InitInternal(const std::string& appAlias, const std::string& appSecret) {
  RestorePlayerStats();
  KeepAcrossLoads(GetNode());
  LoadCampaignTrackingInfo();
  _eventQueue.emplace().Init(appAlias, CurrentDevice().appVersion, appSecret);
  SetUserId(UserIdGenerator());
  SetSessionId(SessionIdGenerator());
  if (FirstRun()) {
    SendRegistration();
    Settings().SetInt(FirstRunKey, 1);
  }
  Start(*this, AutoFlush());
}

void BraskStatMain::AddEvent(std::string eventType, Data data) {
  if (_instance) _instance->_eventQueue->AddEvent(std::move(eventType), PlayerStats.ExpLevel, std::move(data));
}

void BraskStatMain::Flush() {
  if (_instance) _instance->_eventQueue->Flush();
}

void BraskStatMain::SetUserId(std::string id) {
  if (_instance) _instance->_eventQueue->SetUserId(std::move(id));
}

void BraskStatMain::SetSessionId(std::string id) {
  if (_instance) _instance->_eventQueue->SetSessionId(std::move(id));
}

void BraskStatMain::AddEventLogin() {
  if (!_instance) return;
  constexpr const char* kGenders[] = {"", "M", "F"};
  const Device& device = CurrentDevice();
  AddEvent("LOGIN", {{"registration_time", RegistrationTime()},
                     {"last_login_time", LastLoginTime()},
                     {"browser", ""},
                     {"OS", device.system},
                     {"resolution", fmt::format("{0}x{1}", device.screenSize.x, device.screenSize.y)},
                     {"gender", kGenders[static_cast<int>(PlayerStats.Gender)]},
                     {"age", PlayerStats.Age},
                     {"expLevel", PlayerStats.ExpLevel},
                     {"baseLevel", PlayerStats.BaseLevel},
                     {"friendsCount", PlayerStats.FriendsCount},
                     {"appFriendsCount", PlayerStats.AppFriendsCount},
                     {"referer", _instance->_referer}});
  StoreNow(LastLoginTimeKey);
}

// Not from the engine's random source: two installations with one seed must still differ.
std::string BraskStatMain::DefaultUserIdGenerator() {
  if (!Settings().Has(UserIdKey)) {
    std::random_device source;
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : id) {
      if (c == 'x' || c == 'y') c = "0123456789abcdef"[c == 'x' ? source() % 16 : 8 + source() % 4];
    }
    Settings().SetString(UserIdKey, id);
  }
  return Settings().GetString(UserIdKey);
}

std::string BraskStatMain::DefaultSessionIdGenerator() { return FormatTime(LocalNow(), "%Y-%m-%d %H:%M:%S"); }

bool BraskStatMain::FirstRun() { return !Settings().Has(FirstRunKey); }

int BraskStatMain::RegistrationTime() { return Settings().GetInt(RegistrationTimeKey); }

int BraskStatMain::LastLoginTime() { return Settings().GetInt(LastLoginTimeKey); }

void BraskStatMain::RestorePlayerStats() {
  PlayerStats.Gender = EnumFromName<PlayerGender>(Settings().GetString(GenderKey)).value_or(PlayerStats.Gender);
  Settings().SetString(GenderKey, EnumName(PlayerStats.Gender));
  for (const auto& [key, member] : kStoredNumbers) PlayerStats.*member = Settings().GetInt(key);
}

void BraskStatMain::StorePlayerStats() {
  Settings().SetString(GenderKey, EnumName(PlayerStats.Gender));
  for (const auto& [key, member] : kStoredNumbers) Settings().SetInt(key, PlayerStats.*member);
}

void BraskStatMain::LoadCampaignTrackingInfo() {
  using namespace CampaignTrackingHelper;
  _referer = Data::object();
  if (!Settings().Has(CampaignTrackingUrlKey)) return;
  _referer = {{"campaign", Settings().GetString(CampaignNameKey)},
              {"keywords", Settings().GetString(CampaignTermKey)},
              {"medium", Settings().GetString(CampaignMediumKey)},
              {"source", Settings().GetString(CampaignSourceKey)},
              {"os", CurrentDevice().system},
              {"device", CurrentDevice().model},
              {"referer_domain", ""}};
}

void BraskStatMain::SendRegistration() {
  AddEvent("REGISTRATION", {{"referer", _referer}});
  StoreNow(RegistrationTimeKey);
}

Task<> BraskStatMain::AutoFlush() {
  while (true) {
    co_await Seconds(30);
    Flush();
  }
}

void BraskStatMain::OnPause(bool paused) {
  if (!_eventQueue) return;
  if (paused) {
    StorePlayerStats();
    _eventQueue->OnPause();
    _pauseTime = LocalNow();
  } else {
    _eventQueue->OnResume();
    ResendLoginIfNeeded();
  }
}

void BraskStatMain::ResendLoginIfNeeded() {
  using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
  if (!_pauseTime || LocalNow() - *_pauseTime <= Minutes(_resendLoginTimeoutMin)) return;
  SetSessionId(SessionIdGenerator());
  AddEventLogin();
}

void BraskStatMain::OnDestroy() {
  if (_eventQueue) _eventQueue->OnDestroy();
}

}  // namespace BraskStat
