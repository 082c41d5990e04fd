// The settings store and the settings file.
#include "engine/platform/settings_file.h"
#include "engine/storage/settings_store.h"
#include "fuzz/fuzz.h"

void Fuzz(const engine::Bytes& input) {
  engine::SettingsStore::Parse(input);
  try {
    engine::ParseSettings(input);
  } catch (const std::invalid_argument&) {
    return;
  }
}
