// The groups of controls and the bank of effect sounds that all of the atlas shares, and the component that sets them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "atlas/names.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Atlas {

class UI {
 public:
  using Group = std::optional<std::vector<Ref<Node>>>;
  using Sounds = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;

  static void Show(const Ref<Node>& node, bool visible);
  static void Show(const Group& nodes, bool visible);
  // With `nofxwarn`, a sound that the category lacks is simply silent.
  static void TryPlayFX(std::string_view category, std::string_view fx, bool nofxwarn = false);
  static void Reset();

  static inline std::optional<std::map<std::string, Sounds, std::less<>>> SfxBank;  // by category
  static inline Group MainUI;                                                       // the map's own controls
  static inline Group MinigameUI;                                                   // shown beside a caught animal
  static inline Group BackButtonUI;
  static inline Ref<Node> FootstepsButton;
};

struct AudioDictionaryEntrySub {
  static void Describe(Type<AudioDictionaryEntrySub>& type);

  std::string name;
  std::shared_ptr<AudioClip> fx;
};

struct AudioDictionaryEntry {
  static void Describe(Type<AudioDictionaryEntry>& type);

  std::string name;  // the category
  std::vector<AudioDictionaryEntrySub> entry;
};

class StaticLoaderUI : public Component {
 public:
  static void Describe(Type<StaticLoaderUI>& type);

  std::vector<AudioDictionaryEntry> Audios;
  UI::Group MainUI;
  UI::Group MinigameUI;
  UI::Group BackButtonUI;
  Ref<Node> FootstepsButton;

 protected:
  void OnCreate() override;
  void OnDestroy() override { UI::Reset(); }
};

}  // namespace Atlas
