// Plays the opening: the logo over the whole map, then the dive down to it. It hands over to the child, and goes.
#pragma once

#include "atlas/names.h"
#include "engine/animation/animator.h"
#include "engine/core/task.h"
#include "engine/ui/canvas.h"

namespace Atlas {

class LogoWatchdog : public Component {
 public:
  static void Describe(Type<LogoWatchdog>& type);

  void CleanupAfterYourself();

  Ref<Animator> OpeningAnimator;
  Ref<Canvas> UICanvas;
  Ref<Node> Animals;
  Ref<Node> GamePanels;
  Ref<Node> MainLogoObj;

 protected:
  void OnCreate() override;
  void OnStart() override { Start(*this, Open()); }

 private:
  Task<> Open();
  void HandOver();
};

}  // namespace Atlas
