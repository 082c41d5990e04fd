// What each kind of actor can ask of its animator. The graphs consume the flags that nothing here clears.
#pragma once

#include <string>
#include <vector>

#include "maths/names.h"
#include "maths/toolkit/base_animation_controller.h"

namespace Vyx::Arithmetic {

// Flags of an animal's graph. ONSCALE tells the graph whether the animal belongs on the pan, and
// DRAG stays set for as long as the child holds it.
class AnimalAnimationController : public BaseAnimationController {
 public:
  static constexpr auto TOJUMP = "ToJump", TORUN = "ToRun", TOHAPPY = "ToHappy", DRAG = "Drag", TOIDLE = "ToIdle",
                        TOHIDE = "ToHide", ONSCALE = "OnScale", ENDJUMP = "EndJump", DEFAULT = "default";

  // Writes ONSCALE both ways: true when jumping onto the pan, false when jumping off, so the value
  // from the earlier jump does not linger.
  void Jump(bool onScale);
  void Run() { SetFlag(TORUN); }
  void Happy() { SetFlag(TOHAPPY); }
  void Drag() { SetFlag(DRAG); }
  void StopDrag() { SetFlag(DRAG, false); }
  // Sets ONSCALE before it clears DRAG, so the graph already knows the place when the drag ends.
  void StopDragOnScale();
  void Idle() { SetFlag(TOIDLE); }
  void Hide() { SetFlag(TOHIDE); }
  void EndJump() { SetFlag(ENDJUMP); }

  // Without "default", unless it is the only one.
  std::vector<std::string> GetSkinNames() const;
  // An index past the last gives the first.
  void SetSkin(size_t index) const;
};

// The flags that helpers of both kinds share; HelperBase drives them without knowing which
// character it moves.
class HelperAnimationController : public BaseAnimationController {
 public:
  static constexpr auto TOTAKE = "ToTake", TOSHOW = "ToShow", TOHIDE = "ToHide", TOPUT = "ToPut",
                        TOWELLDONE = "ToWellDone", TOIDLE = "ToIdle";

  void ToIdle() { SetFlag(TOIDLE); }
  void Show() { SetFlag(TOSHOW); }
  void Hide() { SetFlag(TOHIDE); }
  void Take() { SetFlag(TOTAKE); }
  void Put() { SetFlag(TOPUT); }
  void WellDone() { SetFlag(TOWELLDONE); }
};

// Adds the reactions that HelperWithNumbers asks for. It looks its controller up by this type, so
// its character needs one derived from here.
class HelperWNAnimationController : public HelperAnimationController {
 public:
  static constexpr auto TOWRONG = "ToWrong", TOTHROW = "ToThrow";

  void Throw() { SetFlag(TOTHROW); }
  void Wrong() { SetFlag(TOWRONG); }
};

// Empty classes that give each character a component type of its own; the base decides which
// requests it answers.
class VazozAnimationController : public HelperAnimationController {};
class FoxAnimationController : public HelperAnimationController {};
class TsipaAnimationController : public HelperWNAnimationController {};
class TuchaAnimationController : public HelperWNAnimationController {};

class MagicAnimationController : public BaseAnimationController {
 public:
  static constexpr auto APPEAR = "Appear", DISAPPEAR = "Disappear";

  void Appear() { SetFlag(APPEAR); }
  void Disappear() { SetFlag(DISAPPEAR); }
};

// Idle means balanced, and is also where a Scale starts.
enum class ScaleState { Idle, Left, Right };

class ScaleAnimationController : public BaseAnimationController {
 public:
  static constexpr auto LEFT = "Left", RIGHT = "Right", BALANCE = "Balance", START = "Start", STOP = "Stop";

  // Move and Stop each set one of START and STOP and clear the other, so one call undoes the
  // other. The direction flags are left alone.
  void Move();
  void Stop();
  void ToLeft();
  void ToRight();
  void ToBalance();
  void Tilt(ScaleState state);
};

// Sets its bool on the Animator directly and does not clear it here, so hiding is one-way as far
// as this class goes.
class ScaleFaderAnimationController : public Component {
 public:
  static void Describe(Type<ScaleFaderAnimationController>& type);

  void Hide() const;
};

}  // namespace Vyx::Arithmetic
