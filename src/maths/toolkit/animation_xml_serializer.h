// The XML files that say which state of a figure plays which sound, and when.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "maths/toolkit/animation_event.h"

namespace Vyx::Toolkit {

class BaseAnimationController;

// The data asset "sound_events" of a game's package.
struct SoundEventFiles {
  static void Describe(Type<SoundEventFiles>& type);

  std::string folder = "/Resources/SavedSettings/CharControllers";
  std::string rootElement = "AnimationControllerXmlProxy";
};

struct AudioEventProxy {
  void LoadSettings(SoundAnimationEvent& soundEvent, Node& controllerNode) const;

  std::string AnimName;
  float TimeToPlay = 0;
  std::string Sound;
};

struct AnimationControllerXmlProxy {
  static AnimationControllerXmlProxy Of(std::string name, const BaseAnimationController& controller);

  void AddAudioEvents(const std::vector<std::shared_ptr<IAnimationEvent>>& events);
  // Replaces the controller's events.
  void LoadSettings(BaseAnimationController& controller) const;

  std::string Name;
  std::vector<AudioEventProxy> AudioEvents;
};

// The word puzzle's files differ only in their root element, which SoundEventFiles names.
using CharacterAnimationControllerXmlProxy = AnimationControllerXmlProxy;

// A malformed file is logged, and reads as a missing one.
namespace AnimationXMLSerializer {

// Without a name, it takes that of the controller's template.
void RestoreSettings(BaseAnimationController& controller, std::optional<std::string> name = {});
std::optional<AnimationControllerXmlProxy> LoadFromResources(std::string_view path, const std::string& fileName);
std::optional<AnimationControllerXmlProxy> LoadFile(const std::filesystem::path& path, const std::string& fileName);
void SaveFile(const std::filesystem::path& path, const std::string& fileName,
              const AnimationControllerXmlProxy& record);

}  // namespace AnimationXMLSerializer

}  // namespace Vyx::Toolkit
