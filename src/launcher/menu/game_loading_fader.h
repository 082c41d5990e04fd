// Shows and hides the full-screen loading overlay.
#pragma once

#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class GameLoadingFader : public Component {
 public:
  static void Describe(Type<GameLoadingFader>& type);

  void ShowLoadingFader() { _fader->SetActive(true); }
  void HideLoadingFader() { _fader->SetActive(false); }

 private:
  Ref<Node> _fader;
};

}  // namespace Tovalinka
