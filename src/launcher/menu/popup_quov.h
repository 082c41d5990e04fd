// The base of the popups on the UI root's stack.
#pragma once

#include "engine/core/signal.h"
#include "foundation/scene_di/scene_object.h"
#include "launcher/names.h"

namespace Tovalinka {

class PopupQuov : public SceneObject {
 public:
  virtual void Show() {}
  // Called once it is off the stack. It must remove itself from the screen.
  virtual void Hide() = 0;
  virtual void OnPopupAppeared() { PopupAppeared.Raise(); }
  virtual void OnPopupHide() { PopupHide.Raise(); }

  Signal<> PopupAppeared;
  Signal<> PopupHide;
};

}  // namespace Tovalinka
