// The small steps that run when the launcher's scene starts.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "launcher/names.h"

namespace Tovalinka {

// Asks for a rating on the fourth load.
class SceneLoadingCounter : public Component {
 public:
  static constexpr int COUNT = 3;

 protected:
  void OnStart() override;
};

// Puts the app's version in place of "{0}" in its node's text, also after the text is localized again.
class QuovVersionLable : public SceneObject {
 protected:
  void OnStart() override;
};

class AttributionManager : public Component {
 protected:
  void OnStart() override;
};

}  // namespace Tovalinka
