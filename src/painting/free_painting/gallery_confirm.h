// The yes-or-no window before a picture is removed or exported.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/task.h"
#include "painting/screens/window.h"

namespace Tintwork {

enum class Confirm { Delete, SavePicture };

class GalleryConfirm : public Component, public IWindow {
 public:
  static void Describe(Type<GalleryConfirm>& type);

  // Asks, and hides again at the answer. Closing the window counts as no.
  Task<bool> Show(Confirm kind);
  void Hide();

  void Open() override {}
  void Close() override { _result.Raise(false); }

  Ref<engine::Animator> Animator;
  std::string ShowBool = "ShowConfirm";
  std::vector<Ref<Button>> OkButton;
  std::vector<Ref<Button>> CancelButtons;
  std::vector<Ref<Node>> SaveObjects;  // what only the one question shows
  std::vector<Ref<Node>> DeleteObjects;

 protected:
  void OnCreate() override;

 private:
  Signal<bool> _result;
};

}  // namespace Tintwork
