// Small values that outlive the app, by key. The store writes itself off the main thread at the end of any frame that
// changed it, and at once on pause and quit. A damaged file is set aside, never overwritten.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/service.h"

namespace engine {

class SettingsStore : public Service {
 public:
  using Stored = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Stored, std::less<>>;

  SettingsStore();
  ~SettingsStore() override;

  // Nothing for a text that is not a store.
  static std::optional<Values> Parse(std::string_view text);

  bool Has(std::string_view key) const { return _values.contains(key); }
  // These give the fallback when the key is absent or holds another kind of value.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;
  // Any kind of value, as text.
  std::optional<std::string> Show(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Delete(std::string_view key);

  // Returns once everything is on disk, or the failure is logged.
  void Save();

  void OnPhase(Phase phase) override;
  void OnSuspend() override { Save(); }

 private:
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Stored value);
  void StartWriting();
  void FinishWriting();

  std::filesystem::path _file;
  Values _values;
  std::future<void> _writing;
  bool _changed = false;
  bool _failing = false;
  bool _mayWrite = true;
};

inline SettingsStore& Settings() { return Use<SettingsStore>(); }

}  // namespace engine
