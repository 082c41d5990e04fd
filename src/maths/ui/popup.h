// The bases of the maths game's popups.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

class Popup : public SceneObject {
 public:
  // Fully on screen.
  virtual bool Shown() const { return _shown; }
  virtual void SetShown(bool shown) { _shown = shown; }
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void OnBackPressed() {}

 private:
  bool _shown = false;
};

// Shown, hidden and at last destroyed by the state machine on its node.
class FsmPopup : public Popup {
 public:
  void Show() override { Send("Show"); }
  void Hide() override { Send("HidePopup"); }

 protected:
  void Send(const char* event) const;
};

class SettingsPopup : public FsmPopup {};

}  // namespace Vyx::Arithmetic
