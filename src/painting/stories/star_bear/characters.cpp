/*
 * Drives the skeletons of the bear and the rocket for StarBearStory. The bear first follows the
 * scene's animator, and StartWaiting or WalkToRocket then switches him to animations set from
 * code. The rocket starts with its collider and flames off; LaunchRocket turns the collider on,
 * and PlayFlame lights the flames as presses are counted.
 */
#include "painting/stories/star_bear/characters.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "painting/screens/sound_manager.h"
#include "painting/stories/star_bear/star_bear_sound_constants.h"

namespace Tintwork {

void BearCharacter::Describe(Type<BearCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("Skeleton", &BearCharacter::Skeleton)
      .Field("StartState", &BearCharacter::StartState)
      .Field("WaitIdle", &BearCharacter::WaitIdle)
      .Field("WalkToRocketState", &BearCharacter::WalkToRocketState)
      .Field("InsideRocketAppear", &BearCharacter::InsideRocketAppear)
      .Field("RocketWinkState", &BearCharacter::RocketWinkState)
      .Field("RocketIdleState", &BearCharacter::RocketIdleState)
      .Field("RocketIdleState2", &BearCharacter::RocketIdleState2)
      .Field("FlyIdle", &BearCharacter::FlyIdle)
      .Field("DelayBeforeAppear", &BearCharacter::DelayBeforeAppear);
}

void BearCharacter::StartWaiting() {
  Skeleton->SetMode(Modes::Animation);
  Skeleton->SetAnimationState(WaitIdle, true);
}

// The position is taken by value, so the coroutine keeps its own copy through all the waits.
Task<> BearCharacter::WalkToRocket(Vec3 rocketPosition) {
  constexpr int kFramesAtAttention = 10;
  constexpr float kSecondsOfFirstIdle = 4;
  Skeleton->SetMode(Modes::Animation);
  Skeleton->State().SetEmpty(0);
  co_await Frames(kFramesAtAttention);
  SoundManager::Play(StarBearSoundConstants::vazozToRocket);
  co_await Skeleton->PlayToEnd(WalkToRocketState);  // which ends with him out of sight
  // Moved while he is out of sight, so the jump to the rocket isn't seen; he appears there only
  // after DelayBeforeAppear.
  GetNode().SetPosition(rocketPosition);
  co_await Seconds(DelayBeforeAppear);
  co_await Skeleton->PlayToEnd(InsideRocketAppear);
  co_await Skeleton->PlayToEnd(RocketWinkState);
  Skeleton->SetAnimationState(RocketIdleState, true);
  Skeleton->State().Queue(0, RocketIdleState2, true, kSecondsOfFirstIdle);
}

void RocketCharacter::Describe(Type<RocketCharacter>& type) {
  type.Base<GenericCharacter>()
      .Field("SkeletonAnimator", &RocketCharacter::SkeletonAnimator)
      .Field("StartState", &RocketCharacter::StartState)
      .Field("Idle", &RocketCharacter::Idle)
      .Field("ClickReactions", &RocketCharacter::ClickReactions)
      .Field("_emitters", &RocketCharacter::_emitters)
      .Field("_hintTargetOne", &RocketCharacter::_hintTargetOne)
      .Field("_hintTargetTwo", &RocketCharacter::_hintTargetTwo);
}

void RocketCharacter::OnAwake() {
  for (const auto& emitter : _emitters) emitter->GetNode().SetActive(false);
}

void RocketCharacter::OnStart() {
  TurnOffCollider();
  SkeletonAnimator->ShowFirstFrame(StartState);
}

void RocketCharacter::PlayFlame(int rocketClickCount) {
  // Clamps the count to between 1 and the number of emitters, then makes it an index: with three
  // emitters, 0 and 1 give 0, 3 gives 2, and 4 also gives 2. At least one emitter is required, and
  // ClickReactions must be as long as _emitters, since the same index is used for both.
  const size_t level = std::min<size_t>(std::max(rocketClickCount, 1), _emitters.size()) - 1;
  _emitters.at(level)->GetNode().SetActive(true);
  SkeletonAnimator->SetAnimationState(ClickReactions.at(level), false);
}

}  // namespace Tintwork
