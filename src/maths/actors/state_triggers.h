// Tags for animator states. Code waits for a tagged state to be entered or left, and never for an animation by name.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/enum_table.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

enum class StateType {
  Take,
  Hide,
  Put,
  Idle,
  Left,
  Right,
  Jump,
  IdleNoShadow,
  EndJump,
  Throw,
  Run,
  AppearEnd,
  DisappearEnd,
  Pressed
};
enum class FaderState { FadeIn, FadeOut };

EnumTable<StateType> DescribeEnum(StateType);
EnumTable<FaderState> DescribeEnum(FaderState);

class NamedObservableStateMachineTrigger : public StateSignals {
 public:
  static void Describe(Type<NamedObservableStateMachineTrigger>& type);

  Arithmetic::StateType StateType = StateType::Take;
};

class FaderNamedObservableTrigger : public StateSignals {
 public:
  static void Describe(Type<FaderNamedObservableTrigger>& type);

  Arithmetic::FaderState FaderState = FaderState::FadeIn;
};

// These throw when no state has the tag, since a wait for it would hang the game without a word.
StateSignals& TaggedState(Animator& animator, StateType tag);
StateSignals& TaggedState(Animator& animator, FaderState tag);

}  // namespace Vyx::Arithmetic
