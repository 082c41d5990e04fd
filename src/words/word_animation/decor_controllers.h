// Tappable decor with behaviour of its own.
#pragma once

#include "maths/toolkit/base_animation_controller.h"
#include "words/play_field/tapable.h"

namespace Vyx::Puzzle {

class MusicController;

// Plays its action on a tap, and ignores taps until that is over.
class ActionAnimationController : public BaseAnimationController, public ITapable {
 public:
  static void Describe(Type<ActionAnimationController>& type);

  void DoAction() override;

 protected:
  void OnStart() override;

 private:
  Ref<BaseAnimationController> _reactController;  // may be left out
  bool _blockAction = false;
};

// Switches the music on and off.
class GramofonAnimationController : public BaseAnimationController, public ITapable {
 public:
  static void Describe(Type<GramofonAnimationController>& type);

  void DoAction() override;

  Ref<Puzzle::MusicController> MusicController;

 protected:
  void OnStart() override;

 private:
  void ResetGramofon(bool on, bool sound);

  Ref<Node> _particle;
};

}  // namespace Vyx::Puzzle
