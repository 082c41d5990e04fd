// The corner that holds the way back to the launcher, or a popup's back button in its place.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class BackButtonRoot : public SceneObject {
 public:
  static void Describe(Type<BackButtonRoot>& type);

  void HideTovalinkaButton(bool showBackButton) const;
  void ShowTovalinkaButton() const;

 private:
  Ref<Node> _backButton;
  Ref<Node> _tovalinkaButton;
};

// A back button that an animator brings in and out. It takes no press until it is first animated.
class BackButtonController : public Component {
 public:
  static void Describe(Type<BackButtonController>& type);

  void ShowButton() const { Animate("Show"); }
  void HideButton() const { Animate("Hide"); }
  void InstantHideButton() const { Animate("HideInstant"); }

 protected:
  void OnCreate() override;

 private:
  void Animate(const char* trigger) const;
};

}  // namespace Vyx::Arithmetic
