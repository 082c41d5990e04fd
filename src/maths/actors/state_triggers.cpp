/*
 * Finds the signals of an animator state by its tag, and names the tags for the type system. Both
 * overloads of TaggedState share one search, which differs only in the trigger class and the field
 * that holds the tag.
 */
#include "maths/actors/state_triggers.h"

#include <stdexcept>

#include "engine/core/type.h"

namespace Vyx::Arithmetic {

namespace {

// The first trigger with the tag wins, so a tag should mark one state per animator. The result
// refers to the trigger itself, not a copy.
template <class Trigger, class Tag>
StateSignals& Find(Animator& animator, Tag Trigger::* field, Tag tag) {
  for (const auto& trigger : animator.Behaviours<Trigger>()) {
    if ((*trigger).*field == tag) return *trigger;
  }
  throw std::runtime_error(animator.Label() + " has no state tagged " + EnumName(tag));
}

}  // namespace

EnumTable<StateType> DescribeEnum(StateType) {
  // The names follow the order of the enum, so a new value needs its name at the same position
  // here.
  return NamesFrom(StateType::Take, {"Take", "Hide", "Put", "Idle", "Left", "Right", "Jump", "IdleNoShadow", "EndJump",
                                     "Throw", "Run", "AppearEnd", "DisappearEnd", "Pressed"});
}

EnumTable<FaderState> DescribeEnum(FaderState) { return NamesFrom(FaderState::FadeIn, {"FadeIn", "FadeOut"}); }

void NamedObservableStateMachineTrigger::Describe(Type<NamedObservableStateMachineTrigger>& type) {
  type.Field("StateType", &NamedObservableStateMachineTrigger::StateType).Main("StateType");
}

void FaderNamedObservableTrigger::Describe(Type<FaderNamedObservableTrigger>& type) {
  type.Field("FaderState", &FaderNamedObservableTrigger::FaderState).Main("FaderState");
}

StateSignals& TaggedState(Animator& animator, StateType tag) {
  return Find(animator, &NamedObservableStateMachineTrigger::StateType, tag);
}

StateSignals& TaggedState(Animator& animator, FaderState tag) {
  return Find(animator, &FaderNamedObservableTrigger::FaderState, tag);
}

}  // namespace Vyx::Arithmetic
