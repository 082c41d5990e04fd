// The first and the last step of the atlas's scene, and the handlers of its language controls.
#pragma once

#include "atlas/names.h"
#include "engine/scene/component.h"

namespace Atlas {

class Starter : public Component {
 public:
  static void StaticResetter();
};

class Starts : public Component {
 public:
  static void Describe(Type<Starts>& type);

  // Binds the shaders below this node anew, by their names.
  void PreFresh();
  void LanguageSwich();
  // Selects the current language again, so that every text refreshes.
  void LocalizedRecheck();

 protected:
  void OnCreate() override;
  // Leaves nothing of the atlas behind in the launcher: no back-key action, and no lowered music.
  void OnDestroy() override;
};

// Binds the shaders below its node anew on its first frame, each to the very same name.
class PreFreshAll : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Atlas
