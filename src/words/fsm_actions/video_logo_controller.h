// The short film before the Russian edition. When it ends or fails, the screen fades and "LoadStart" is broadcast.
// It needs a TovalinkaButton beside it, for the back key.
#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class FaderHelperAnimationController;

class VideoLogoController : public Component {
 public:
  static void Describe(Type<VideoLogoController>& type);

 protected:
  void OnStart() override;

 private:
  Task<> Play();

  Ref<FaderHelperAnimationController> _faderHelper;
  Ref<Node> _startLogo;
  bool _over = false;  // the game is being left, or its menu is on its way
};

// Gives the video player on its node the file of the current language.
class VideoLocalization : public Component {
 public:
  static void Describe(Type<VideoLocalization>& type);

 protected:
  void OnStart() override;

 private:
  std::string _localizedKey;
};

}  // namespace Vyx::Puzzle
