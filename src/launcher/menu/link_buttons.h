// Buttons that lead out of the app. Each hides itself while its address is not set. Only QuovButton has a gate of its
// own: the others belong inside the settings popup.
#pragma once

#include "launcher/menu/ui_controller_quov.h"

namespace Tovalinka {

// The maker's site.
class AppsButton : public Component {
 protected:
  void OnStart() override;
};

class ButtonPrivacy : public Component {
 public:
  static void Describe(Type<ButtonPrivacy>& type);

  void OpenUrl() const;

 protected:
  void OnStart() override;
};

class ButtonSupport : public Component {
 public:
  static void Describe(Type<ButtonSupport>& type);

  void MailTo() const;

 protected:
  void OnStart() override;
};

// A sibling app's store page.
class QuovButton : public SceneObject {
 public:
  static void Describe(Type<QuovButton>& type);

 protected:
  void OnStart() override;

 private:
  Ref<UiControllerQuov> _uiController;
};

}  // namespace Tovalinka
