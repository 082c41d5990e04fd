// The tab that opens and closes the difficulty panel.
#pragma once

#include <string>

#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

class PlayModesButton : public SceneObject {
 public:
  static void Describe(Type<PlayModesButton>& type);

  void OnClick();
  bool Shown() const { return _shown; }
  void SetShown(bool shown);

  Ref<Arithmetic::UiController> UiController;

 protected:
  void OnStart() override { _startScale = _arrowRectTransform->LocalScale(); }

 private:
  std::string _eventName;
  Ref<Node> _arrowRectTransform;
  Vec3 _startScale{1};
  bool _shown = false;
  bool _showing = false;  // taps are ignored until the panel reports where it is
};

}  // namespace Vyx::Arithmetic
