// The chicken, the egg, and the dragon inside it.
#pragma once

#include "engine/input/pointer_trigger.h"
#include "painting/model/constants.h"
#include "painting/skeleton_animator/dragon_painting.h"
#include "painting/skeleton_animator/painting_skeleton_animator.h"
#include "painting/story_engine/eye_animation.h"
#include "painting/story_engine/generic_character.h"

namespace Tintwork {

class ChickenCharacter : public GenericCharacter {
 public:
  static void Describe(Type<ChickenCharacter>& type);

  std::string Name() const override { return CharacterNames::Chicken; }

  // Both keep her where she is, and give the node that moves her.
  Node& UpdateParent(Node* newParent);
  Node& ResetParent() { return UpdateParent(OriginalParent.Get()); }

  Ref<PaintingSkeletonAnimator> Skeleton;
  Ref<Tintwork::EyeAnimation> EyeAnimation;
  float FlySpeed = 1;  // units a second
  std::string FlyStartAnimationName = "fly_start";
  std::string FlyCircleAnimationName = "fly_cyrcle";
  std::string FlyEndAnimationName = "fly_end";
  std::string IdleSit;
  Vec3 OnEggOffset{0, -2.27f, 0};
  Ref<Node> PositionOnFlootAfterDropFromEgg;
  float FallSpeed = 10;  // seconds
  std::string FallStartAnimationName, FallCircleAnimationName, FallEndAnimationName;
  std::string IdleLookAtEgg;
  std::string FinalAnimation;  // the dragon has one of the same name
  Ref<Node> OriginalParent;

 protected:
  void OnAwake() override;
  void OnInit() override;
};

class EggCharacter : public GenericCharacter {
 public:
  static void Describe(Type<EggCharacter>& type);

  std::string Name() const override { return CharacterNames::Egg; }
  Node& HintPosition() const { return *_hintPosition; }
  Signal<>& Tap() const { return Trigger->pressed; }

  std::string SoundName;
  Ref<PointerTrigger> Trigger;
  Ref<Node> ChickenTopEggPosition;
  Ref<PaintingSkeletonAnimator> SkeletonAnimator;
  std::string EggBreakAnimation;  // the state that ends the tapping
  std::string SlotForAnalyze;     // whose colours become the dragon's
  std::string ActivityAnimationName, Idle;

 private:
  Ref<Node> _hintPosition;
};

class DragonCharacter : public Component {
 public:
  static void Describe(Type<DragonCharacter>& type);

  void SetActive(bool active) { Skeleton->SetEnabled(active); }

  Ref<Tintwork::DragonPainting> DragonPainting;
  Ref<Node> Root;
  Ref<PaintingSkeletonAnimator> Skeleton;
  std::string BornStateName;
};

}  // namespace Tintwork
