#include "painting/stories/star_bear/starting_ground.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "painting/story_engine/story_utility.h"

namespace Tintwork {
namespace {

Task<> RunToEnd(Ref<Animator> animator) {
  animator->SetTrigger(AnimatorConstants::NextKey);
  co_await StoryUtility::WaitAnimationEnter(animator, AnimatorConstants::EndState);
}

}  // namespace

void StartingGround::Describe(Type<StartingGround>& type) {
  type.Field("Brackets", &StartingGround::Brackets).Field("Hand", &StartingGround::Hand).Field("Button", &StartingGround::Button).Field("BracketsRenderer", &StartingGround::BracketsRenderer).Field("TransparentColor", &StartingGround::TransparentColor).Field("TransparentTime", &StartingGround::TransparentTime).Field("ButtonClickObservable", &StartingGround::ButtonClickObservable);
}

Task<> StartingGround::HandAnimation() const { return RunToEnd(Hand); }

Task<> StartingGround::OpenBrackets() const { return RunToEnd(Brackets); }

void StartingGround::MakeBracketsTransparent(bool state) const {
  for (const auto& bracket : BracketsRenderer) TweenField(*bracket, bracket->color, state ? TransparentColor : Color(), TransparentTime);
}

}  // namespace Tintwork
