/*
 * Drives the pad's animators for the story and fades its brackets. Both tasks set a trigger and
 * then suspend until that animator enters its end state, so a story can await the whole move as
 * one step.
 */
#include "painting/stories/star_bear/starting_ground.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "painting/story_engine/story_utility.h"

namespace Tintwork {

void StartingGround::Describe(Type<StartingGround>& type) {
  type.Field("Brackets", &StartingGround::Brackets)
      .Field("Hand", &StartingGround::Hand)
      .Field("Button", &StartingGround::Button)
      .Field("BracketsRenderer", &StartingGround::BracketsRenderer)
      .Field("TransparentColor", &StartingGround::TransparentColor)
      .Field("TransparentTime", &StartingGround::TransparentTime)
      .Field("ButtonClickObservable", &StartingGround::ButtonClickObservable);
}

Task<> StartingGround::HandAnimation() const {
  HandDown();
  co_await StoryUtility::WaitAnimationEnter(Hand, AnimatorConstants::EndState);
}

Task<> StartingGround::OpenBrackets() const {
  BracketsOpen();
  co_await StoryUtility::WaitAnimationEnter(Brackets, AnimatorConstants::EndState);
}

// True tweens each bracket to TransparentColor, whose alpha is 0.1 by default, and false tweens it
// to a default Color. The tweens are only started here, and the caller does not wait for them.
void StartingGround::MakeBracketsTransparent(bool state) const {
  for (const auto& bracket : BracketsRenderer)
    TweenField(*bracket, bracket->color, state ? TransparentColor : Color(), TransparentTime);
}

}  // namespace Tintwork
