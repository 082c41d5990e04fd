// The mixer's presence in a scene: each game has one for as long as it runs. A new one starts from the stored sound
// settings, and the sound groups fall silent when the last one goes.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class AudioMixer : public Component {
 public:
  static bool Exists();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace engine
