// Keeps a scene's width in view. A scene is drawn for a screen of some shape, with what stands on the ground at the
// bottom; a narrower screen would cut its sides off. There the camera keeps `width` in view and its bottom edge where
// the scene puts it, and shows more sky above. A wider screen shows more at the sides, as it would.
#pragma once

#include "engine/render/camera.h"

namespace engine {

class WidthInView : public Component {
 public:
  static void Describe(Type<WidthInView>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override { Fit(); }

 private:
  void Fit();

  float width = 12.8f;  // world units
  float _least = 0;     // the scene's half-height
  float _bottom = 0;
};

}  // namespace engine
