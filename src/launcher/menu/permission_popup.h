// Explains why the app wants to save pictures, before the system asks.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "foundation/scene_di/scene_object.h"
#include "launcher/names.h"

namespace Tovalinka {

class PermissionPopup : public SceneObject {
 public:
  static void Describe(Type<PermissionPopup>& type);

  void RequestPermission();
  // Shows the text for after a refusal.
  void OnDeny();

  std::function<void()> RequestPermissionAction;

 protected:
  void OnStart() override;

 private:
  Ref<Button> _okButton;
  Ref<Node> _defaultText;
  Ref<Node> _denyText;
};

}  // namespace Tovalinka
