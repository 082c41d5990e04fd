// The campaign text that an installer leaves. Whatever it stores must leave the settings store readable.
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "fuzz/fuzz.h"
#include "promotion/brask_stat/campaign_tracking_helper.h"

void Fuzz(const engine::Bytes& input) {
  using namespace engine;
  BraskStat::CampaignTrackingHelper::ParseAndStore(input);
  Settings().Save();
  const auto stored = TryReadFile(CurrentDevice().dataFolder / "store.json");
  if (stored && !SettingsStore::Parse(*stored)) std::abort();
}
