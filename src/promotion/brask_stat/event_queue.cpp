#include "promotion/brask_stat/event_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/storage/files.h"
#include "promotion/brask_stat/brask_stat_main.h"
#include "promotion/common/servers.h"

namespace BraskStat {
namespace {

namespace fs = std::filesystem;

// A second store within one second gets a number, so that it does not replace the first.
fs::path FreeEventFile() {
  const std::string stem = EventQueue::GetEventsDir() / FormatTime(LocalNow(), "events_%Y.%m.%d_%H.%M.%S");
  fs::path path = stem + ".json";
  std::error_code error;
  for (int n = 2; fs::exists(path, error); ++n) path = fmt::format("{}_{}.json", stem, n);
  return path;
}

}  // namespace

std::string EventQueue::URL() {
  const std::string server = ServerAddress("statistics_server");
  return server.empty() ? server : server + "/api/submit/";
}

fs::path EventQueue::GetEventsDir() { return CurrentDevice().dataFolder / "events"; }

void EventQueue::Init(std::string appAlias, std::string appVersion, std::string secret) {
  _appAlias = std::move(appAlias);
  _appVersion = std::move(appVersion);
  _appSecret = std::move(secret);
  LogInfo("AppAlias: {}. Version: {}", _appAlias, _appVersion);
  SendOldEvents();
}

void EventQueue::SetUserId(std::string userId) { LogInfo("Set user ID: {}", _userId.emplace(std::move(userId))); }

void EventQueue::SetSessionId(std::string sessionId) {
  LogInfo("Set session ID: {}", _sessionId.emplace(std::move(sessionId)));
}

void EventQueue::AddEvent(std::string eventType, int playerExpLevel, Data parameters) {
  const Event& event = _queue.emplace_back(Event{.EventType = std::move(eventType),
                                                 .UserId = _userId,
                                                 .SessionId = _sessionId,
                                                 .AppVersion = _appVersion,
                                                 .PlayerExpLevel = std::to_string(playerExpLevel),
                                                 .Application = _appAlias,
                                                 .AppSecret = _appSecret.value_or(""),
                                                 .Parameters = std::move(parameters)});
  LogInfo("Event #{} added: {}. Parameters count: {}", _queue.size(), event.EventType, event.Parameters.size());
  if (_queue.size() >= MaxQueueSize) Flush();
}

void EventQueue::Flush() {
  LogInfo("Flushing");
  StoreEvents(std::exchange(_queue, {}));
  SendOldEvents();
}

void EventQueue::OnPause() {
  LogInfo("Application paused");
  StoreEvents(std::exchange(_queue, {}));
}

void EventQueue::OnResume() {
  LogInfo("OnResume");
  _appSecret ? SendOldEvents() : LogInfo("BraskStat is not initialized");
}

void EventQueue::OnDestroy() {
  LogInfo("Destroying");
  StoreEvents(std::exchange(_queue, {}));
}

void EventQueue::StoreEvents(const std::vector<Event>& events) {
  if (events.empty()) return LogInfo("No events to save");
  if (std::error_code error; !fs::exists(GetEventsDir(), error))
    LogInfo("Creating directory {}", GetEventsDir().string());
  const fs::path path = FreeEventFile();
  LogInfo("Going to save  {} events to file \"{}\"", events.size(), path.string());
  try {
    Data list = Data::array();
    for (const Event& event : events) list.push_back(event.ToDictionary());
    WriteFile(path, Events::LightJson::ObjectToJson(list));
    LogInfo("Events saved successfully");
  } catch (const std::exception& error) {
    LogError("Can't save events: {}", error.what());
  }
}

void EventQueue::SendOldEvents() {
  if (URL().empty()) return;
  if (!CurrentPlatform().IsNetworkReachable()) return LogInfo("Network is not available");
  const auto host = BraskStatMain::Instance();
  if (!host || !host->IsActiveAndEnabled()) return LogInfo("BraskStatMain is inactive");
  Start(*host, SendLocallyStoredEvents());
}

std::vector<fs::path> EventQueue::GetFiles() {
  const fs::path folder = GetEventsDir();
  LogInfo("Checking directory \"{}\"", folder.string());
  std::error_code error;
  fs::directory_iterator entry(folder, error);
  if (error) {
    LogInfo("Directory \"{}\" not found", folder.string());
    return {};
  }
  std::vector<fs::path> files;
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    const fs::path& path = entry->path();
    if (path.filename().string().starts_with("events_") && path.extension() == ".json") files.push_back(path);
  }
  LogInfo("Found {} files", files.size());
  std::ranges::reverse(files);
  return files;
}

Task<> EventQueue::SendLocallyStoredEvents() {
  const auto files = GetFiles();
  if (files.empty()) co_return;
  if (std::exchange(_sendingLocallyStoredEvents, true)) co_return LogInfo("Sending already in progress");
  for (const fs::path& file : files) {
    const std::string content = LoadContent(file).value_or("");
    if (content.empty() || co_await Submit(content)) DeleteFile(file);
  }
  _sendingLocallyStoredEvents = false;
}

Task<bool> EventQueue::Submit(std::string content) {
  for (int attempt = 0; attempt < MaxTryCount; ++attempt) {
    const WebResponse response = co_await Fetch(CreateWebRequest(content));
    if (response.error.empty()) {
      LogInfo("Success: {}", response.body);
      co_return true;
    }
    LogWarning("Error when sending events: {}", response.error);
    co_await Seconds(5);
  }
  co_return false;
}

WebRequest EventQueue::CreateWebRequest(const std::string& content) {
  LogInfo("URL: {}", URL());
  const std::string body =
      fmt::format(R"({{"clientTimestamp":{},"entries":{}}})", DateTimeExtension::ToUnixTimestamp(LocalNow()), content);
  LogInfo("Posting: {} to URL {}", body, URL());
  return {.method = "POST",
          .address = URL(),
          .headers = {{"Content-Type", "application/json"}, {"Content-Length", std::to_string(body.size())}},
          .body = body};
}

std::optional<std::string> EventQueue::LoadContent(const fs::path& filePath) {
  LogInfo("Loading events from \"{}\"", filePath.string());
  try {
    return ReadFile(filePath);
  } catch (const fs::filesystem_error& error) {
    LogError("Can't load events from file \"{}\": {}", filePath.string(), error.what());
    return std::nullopt;
  }
}

void EventQueue::DeleteFile(const fs::path& filePath) {
  std::error_code ignored;
  fs::remove(filePath, ignored);
}

}  // namespace BraskStat
