// The base of the components that are advanced in the animators' phase of each frame.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Animated : public Component {
 public:
  // Advances by so many seconds and poses the nodes. The engine calls it while the component is active and enabled.
  virtual void Update(float seconds) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationService;
  bool _updated = false;
};

}  // namespace engine
