// The prompt that explains the storage permission and asks for it.
#pragma once

#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

class PermissionController : public SceneObject {
 public:
  static void Describe(Type<PermissionController>& type);

  void CheckPermission() const;
  void RequestPermission();

  Ref<Arithmetic::UiController> UiController;

 private:
  Ref<Node> _permissionPopup;
};

// Its state machine shows and hides it without being asked.
class PermissionPopup : public Popup {
 public:
  static void Describe(Type<PermissionPopup>& type);

  void Show() override {}
  void Hide() override {}

 protected:
  void OnStart() override;

 private:
  Ref<Text> _text;
};

class PermissionPopupClick : public Component {
 public:
  static void Describe(Type<PermissionPopupClick>& type);

  void OnClick() const;
};

}  // namespace Vyx::Arithmetic
