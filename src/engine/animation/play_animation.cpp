/*
 * Starts a named animation on the target when the action is entered, then has a task poll until
 * one pass is over and the action can finish. Checking, starting and polling all prefer the node's
 * Animator to its ClipPlayer, and must keep agreeing on that choice.
 */
#include "engine/animation/play_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace engine {

void PlayAnimation::Describe(Type<PlayAnimation>& type) {
  type.Field("target", &PlayAnimation::_target).Field("name", &PlayAnimation::_name);
}

void PlayAnimation::Check() const {
  if (!_target) throw ContentError("an animation needs a target");
  const auto animator = _target->Get<Animator>();
  const auto player = _target->Get<ClipPlayer>();
  // With an animator only its states count, even if the clip player has a clip of that name.
  if (animator ? animator->HasState(_name) : player && player->Find(_name)) return;
  throw ContentError("\"" + _target->name + "\" has no animation \"" + _name + "\"");
}

void PlayAnimation::OnEnter() {
  if (const auto animator = _target->Get<Animator>()) {
    animator->Restart(_name);
  } else {
    _target->Require<ClipPlayer>().Stop();
    _target->Require<ClipPlayer>().Play(_name);
  }
  Start(*this, FinishAfterPass());
}

Task<> PlayAnimation::FinishAfterPass() {
  // The request is taken up at the animator's next update, which may be in the next frame.
  co_await Frames(2);
  co_await Until([this] { return !IsPlaying(); });
  Finish();
}

bool PlayAnimation::IsPlaying() const {
  // A target that is gone or inactive counts as done, so the waiting task still ends.
  if (!_target || !_target->IsActive()) return false;
  if (const auto animator = _target->Get<Animator>()) {
    // The time keeps growing in a looping state, so a loop also ends the action after one pass.
    return animator->CurrentState().IsName(_name) && animator->CurrentState().normalizedTime < 1;
  }
  const ClipState* state = _target->Require<ClipPlayer>().Find(_name);
  return state && state->enabled && state->NormalizedTime() < 1;
}

}  // namespace engine
