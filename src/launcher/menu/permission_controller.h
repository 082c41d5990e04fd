// Asks early for the storage permission that the painting game needs, until it is granted or refused for good.
#pragma once

#include "engine/core/task.h"
#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

class PermissionController : public SceneObject {
 public:
  static void Describe(Type<PermissionController>& type);

  void CheckPermission();
  void RequestPermission() { Start(*this, Ask()); }

 protected:
  void OnStart() override { CheckPermission(); }

 private:
  void Explain(bool onDeny);
  Task<> Ask();

  Ref<UiControllerQuov> _uiController;
};

}  // namespace Tovalinka
