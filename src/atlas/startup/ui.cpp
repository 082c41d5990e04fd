/*
 * Copies the controls and sounds that StaticLoaderUI holds into the static members of UI, where
 * other code can reach them until the component is destroyed. Show and TryPlayFX work on what they
 * are given or on that shared bank, and log a warning and return when it is not set.
 */
#include "atlas/startup/ui.h"

#include "atlas/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/type.h"

namespace Atlas {

void UI::Show(const Ref<Node>& node, bool visible) {
  if (!node) return LogWarning("Object is null.");
  node->SetActive(visible);
}

void UI::Show(const Group& nodes, bool visible) {
  // Only a group that was never set warns here; an empty one does nothing. A null node within a
  // group logs its own warning, and the rest are still handled.
  if (!nodes) return LogWarning("Array is null.");
  for (const Ref<Node>& node : *nodes) Show(node, visible);
}

// `nofxwarn` silences only a missing sound: a missing bank or category is still logged.
void UI::TryPlayFX(std::string_view category, std::string_view fx, bool nofxwarn) {
  if (!SfxBank) return LogWarning("SfxBank is null.");
  const auto sounds = SfxBank->find(category);
  if (sounds == SfxBank->end()) return LogWarning("Bad category: {}.", category);
  if (const auto sound = sounds->second.find(fx); sound != sounds->second.end()) {
    AudioManager::PlayNewSfx(sound->second);
  } else if (!nofxwarn) {
    LogWarning("Bad SFX name: {}.", fx);
  }
}

void UI::Reset() {
  SfxBank.reset();
  for (Group* group : {&MainUI, &MinigameUI, &BackButtonUI}) group->reset();
  FootstepsButton = nullptr;
}

void AudioDictionaryEntrySub::Describe(Type<AudioDictionaryEntrySub>& type) {
  type.Field("name", &AudioDictionaryEntrySub::name).Field("fx", &AudioDictionaryEntrySub::fx);
}

void AudioDictionaryEntry::Describe(Type<AudioDictionaryEntry>& type) {
  type.Field("name", &AudioDictionaryEntry::name).Field("entry", &AudioDictionaryEntry::entry);
}

void StaticLoaderUI::Describe(Type<StaticLoaderUI>& type) {
  type.Field("Audios", &StaticLoaderUI::Audios)
      .Field("MainUI", &StaticLoaderUI::MainUI)
      .Field("MinigameUI", &StaticLoaderUI::MinigameUI)
      .Field("BackButtonUI", &StaticLoaderUI::BackButtonUI)
      .Field("FootstepsButton", &StaticLoaderUI::FootstepsButton);
}

void StaticLoaderUI::OnCreate() {
  // Starts from an empty bank, whatever was there before. Entries with the same category name
  // merge, and of two sounds with one name in it the later wins.
  auto& bank = UI::SfxBank.emplace();
  for (const AudioDictionaryEntry& category : Audios) {
    UI::Sounds& sounds = bank[category.name];
    for (const AudioDictionaryEntrySub& sound : category.entry) sounds[sound.name] = sound.fx;
  }
  UI::MainUI = MainUI;
  UI::MinigameUI = MinigameUI;
  UI::BackButtonUI = BackButtonUI;
  UI::FootstepsButton = FootstepsButton;
}

}  // namespace Atlas
