/*
 * Keeps the values in a map, reads them from store.json in the constructor and rewrites the whole
 * file after changes. Set and Delete raise _changed; StartWriting lowers it and hands copies to a
 * background task, and FinishWriting collects the outcome. OnPhase moves this along without
 * waiting, while Save waits for the disk. Both collect the earlier write before they start
 * another, so two never run at once.
 */
#include "engine/storage/settings_store.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::string Serialize(const SettingsStore::Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) std::visit([&](const auto& held) { json[key] = held; }, value);
  // By default, dump throws on a string that is not valid UTF-8. The replace handler writes a
  // replacement character instead, so one bad string does not stop the save.
  return json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// Tries store.json.damaged, then store.json.damaged2 and so on, so that files set aside earlier
// are kept. An error in exists counts as free and ends the search.
fs::path FreeNameBeside(const fs::path& file) {
  std::error_code error;
  fs::path name = file.string() + ".damaged";
  for (int n = 2; fs::exists(name, error); ++n) name = fmt::format("{}.damaged{}", file.string(), n);
  return name;
}

}  // namespace

SettingsStore::SettingsStore() : _file(CurrentDevice().dataFolder / "store.json") {
  std::error_code error;
  if (!fs::exists(_file, error)) return;
  if (auto values = Parse(TryReadFile(_file).value_or(""))) {
    _values = std::move(*values);
    return;
  }
  const fs::path aside = FreeNameBeside(_file);
  fs::rename(_file, aside, error);
  // If the rename failed, the damaged file is still at the store's path, and a save would
  // overwrite it.
  _mayWrite = !error;
  LogWarning("The stored settings in {} cannot be read; {}", _file.string(),
             error ? "nothing will be saved" : "they were set aside as " + aside.filename().string());
}

// In the destructor, so that what other services and the last destroy steps store is saved too.
SettingsStore::~SettingsStore() {
  Guarded(nullptr, [this] { Save(); });
}

// Takes the text whole or not at all: a single value of another kind, such as true or a nested
// object, gives nothing.
std::optional<SettingsStore::Values> SettingsStore::Parse(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    // Measured as a double, so that a number too large for its kind is seen before it is
    // converted: 3000000000 is above INT_MAX and refuses the text. INT_MIN is let in by name, as
    // its size is one more than INT_MAX.
    const double size = value.is_number() ? std::abs(value.get<double>()) : 0;
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() && (size <= INT_MAX || value == INT_MIN)) {
      values[key] = value.get<int>();
    } else if (value.is_number_float() && size <= std::numeric_limits<float>::max()) {
      values[key] = value.get<float>();
    } else {
      return std::nullopt;
    }
  }
  return values;
}

// Nothing is converted between kinds: a key that holds the int 3 gives GetFloat its fallback, not
// 3.0.
template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
  const auto found = _values.find(key);
  const T* held = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
  return held ? *held : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float SettingsStore::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string SettingsStore::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

std::optional<std::string> SettingsStore::Show(std::string_view key) const {
  const auto found = _values.find(key);
  if (found == _values.end()) return std::nullopt;
  return std::visit([](const auto& held) { return fmt::to_string(held); }, found->second);
}

void SettingsStore::Set(std::string_view key, Stored value) {
  // JSON has no way to write these, and the whole store would read as damaged.
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) value = 0.f;
  // A new entry starts as the int 0, so comparing values alone would miss a new key that is set to
  // 0. Setting an equal value again causes no write.
  const auto [entry, isNew] = _values.try_emplace(std::string(key));
  _changed |= isNew || entry->second != value;
  entry->second = std::move(value);
}

void SettingsStore::Delete(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

void SettingsStore::StartWriting() {
  _changed = false;
  if (!_mayWrite) return;
  // The task owns its copies, so the main thread can go on changing the map while they are
  // written.
  _writing = std::async(std::launch::async, [file = _file, values = _values] { WriteFile(file, Serialize(values)); });
}

void SettingsStore::FinishWriting() {
  if (!_writing.valid()) return;
  try {
    // Rethrows what the task threw, and leaves the future invalid, so a second call returns at
    // once.
    _writing.get();
    _failing = false;
  } catch (const fs::filesystem_error& error) {
    // Logs the first of a row of failures; a success makes the next one count as first again.
    if (!_failing) LogError("Cannot save the settings to {}: {}", _file.string(), error.code().message());
    _failing = true;
  }
}

// The write under way may hold older values, so it is waited for before the current ones are
// written. A write that failed is tried again here even if nothing has changed since.
void SettingsStore::Save() {
  FinishWriting();
  if (_changed || _failing) StartWriting();
  FinishWriting();
}

void SettingsStore::OnPhase(Phase phase) {
  if (phase != Phase::End) return;
  // While a write still runs, _changed stays raised and a later frame picks it up.
  if (_writing.valid() && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  FinishWriting();
  // Leaves _failing out, unlike Save: after a failure the next try waits for a change, not just
  // for the next frame.
  if (_changed) StartWriting();
}

}  // namespace engine
