// The animated props. Each turns the game's calls into flags of its animator, whose transitions consume them.
#pragma once

#include "maths/toolkit/base_animation_controller.h"
#include "words/level_flow/restartable.h"
#include "words/names.h"

namespace Vyx::Puzzle {

class ObjectAnimationController : public BaseAnimationController {};

class CardAnimationController : public BaseAnimationController, public IRestartable {
 public:
  void StartCardAnimation() { SetFlag("Start"); }
  void OnRestart() override { Destroy(GetNode()); }
};

class ChestAnimationController : public BaseAnimationController, public IRestartable {
 public:
  void StartAnimation() { SetFlag("Start"); }
  void OnRestart() override { SetFlag("Dispose"); }
};

class ChestLabelAnimationController : public BaseAnimationController {
 public:
  void StartAnimation() { SetFlag("Start"); }
};

class HatAnimationController : public BaseAnimationController, public IRestartable {
 public:
  void StartWordFinishAnim() { SetFlag("FinishWord"); }
  void OnRestart() override {}  // its animator is back at rest by itself
};

class LetterAnimationController : public BaseAnimationController {
 public:
  static void Describe(Type<LetterAnimationController>& type);

  bool MayBeChosen() const { return _enabled; }
  void StartAnimation() { SetFlag("Start"); }
  // Removes its picture, and hides it.
  void Restart();

 private:
  bool _enabled = true;
};

class FaderHelperAnimationController : public BaseAnimationController {
 public:
  void FadeIn() { SetFlag("FadeIn"); }
  void FadeOut() { SetFlag("FadeOut"); }
  void FadeInVideo() { SetFlag("FadeInVideo"); }
  void FadeInNextLevel() { SetFlag("FadeInNextLevel"); }
  void FadeOutNewLevel() { SetFlag("FadeOutNewLevel"); }
};

class WordPartAnimationController : public BaseAnimationController {
 public:
  static void Describe(Type<WordPartAnimationController>& type);

  void StartWrongSlotReaction() { SetFlag("Start"); }
  void StopWrongSlotReaction() { SetFlag("Start", false); }
  void AnimateOnSay() { SetFlag("StartSound"); }
  // The pauses around its hop while the hat says the word.
  float TimeBefore() const { return _timeBefore; }
  float TimeAfter() const { return _timeAfter; }

 private:
  float _timeBefore = 0;
  float _timeAfter = 0;
};

}  // namespace Vyx::Puzzle
