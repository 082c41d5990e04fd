/*
 * Prepares painted characters to stand idle. One component loads the saved paint at its start and
 * puts one material on the listed slots; the other loops an idle animation and uses the completed
 * signal of the tracks to slip in a wink at random.
 */
#include "painting/skeleton_animator/menu_characters.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "painting/story_engine/painted_material.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

void RestoreSkeletonAnimation::Describe(Type<RestoreSkeletonAnimation>& type) {
  type.Field("FileName", &RestoreSkeletonAnimation::FileName)
      .Field("SkeletonAnimation", &RestoreSkeletonAnimation::SkeletonAnimation)
      .Field("Material", &RestoreSkeletonAnimation::Material)
      .Field("AlphaTex", &RestoreSkeletonAnimation::AlphaTex)
      .Field("Slots", &RestoreSkeletonAnimation::Slots);
}

void RestoreSkeletonAnimation::OnStart() {
  const auto paint = BrushUtility::TryLoad(FileName);
  if (!paint || Slots.empty()) return;
  const Skeleton& skeleton = SkeletonAnimation->GetSkeleton();
  const Attachment* first = skeleton.AttachmentOf(skeleton.SlotIndex(Slots.front()));
  // A texture that is already set wins. If the first slot has no attachment, AlphaTex stays null
  // and is passed on like that.
  if (!AlphaTex && first) AlphaTex = first->texture;

  const auto dressed = PaintedMaterial(*Material, paint, AlphaTex);
  for (const std::string& slot : Slots) SkeletonAnimation->SetSlotMaterial(slot, dressed);
}

void RandomSkeletonAnimationSwitcher::Describe(Type<RandomSkeletonAnimationSwitcher>& type) {
  type.Field("Skeleton", &RandomSkeletonAnimationSwitcher::Skeleton)
      .Field("Idle", &RandomSkeletonAnimationSwitcher::Idle)
      .Field("Wink", &RandomSkeletonAnimationSwitcher::Wink)
      .Field("probability", &RandomSkeletonAnimationSwitcher::probability);
}

void RandomSkeletonAnimationSwitcher::OnStart() {
  Skeleton->Tracks().Set(0, Idle, true);
  Skeleton->Tracks().completed.Connect(*this, [this](TrackEntry&) {
    // With 0.2, a fraction of 0.15 leads to a wink, while 0.7 returns and leaves the track as it
    // is. The handler does not ask which animation completed, so a wink may follow a wink.
    if (Use<Random>().Fraction() >= probability) return;
    Skeleton->Tracks().Set(0, Wink, false);
    // The wink does not loop, so the idle has to be queued behind it to take over again.
    Skeleton->Tracks().Queue(0, Idle, true);
  });
}

}  // namespace Tintwork
