// Collects events, moves them to files, and posts those files to the statistics server until it has accepted them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/net/web.h"
#include "promotion/brask_stat/event.h"

namespace BraskStat {

class EventQueue {
 public:
  static constexpr size_t MaxQueueSize = 40;
  static constexpr int MaxTryCount = 5;

  // Empty when no server is set. Events then stay in their files.
  static std::string URL();
  static std::filesystem::path GetEventsDir();

  void Init(std::string appAlias, std::string appVersion, std::string secret);
  void SetUserId(std::string userId);
  void SetSessionId(std::string sessionId);
  void AddEvent(std::string eventType, int playerExpLevel, Data parameters);

  void Flush();
  void OnPause();
  void OnResume();
  void OnDestroy();
  void SendOldEvents();

 private:
  static void StoreEvents(const std::vector<Event>& events);
  static std::vector<std::filesystem::path> GetFiles();
  static std::optional<std::string> LoadContent(const std::filesystem::path& filePath);
  static void DeleteFile(const std::filesystem::path& filePath);
  static WebRequest CreateWebRequest(const std::string& content);
  static Task<bool> Submit(std::string content);

  Task<> SendLocallyStoredEvents();

  std::string _appAlias;
  std::string _appVersion;
  std::optional<std::string> _appSecret;
  std::optional<std::string> _userId;
  std::optional<std::string> _sessionId;
  bool _sendingLocallyStoredEvents = false;
  std::vector<Event> _queue;
};

}  // namespace BraskStat
