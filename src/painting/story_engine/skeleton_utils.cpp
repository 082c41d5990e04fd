/*
 * Adds a skin to a copy of a rig by duplicating the attachments of an existing skin onto a new
 * page. The regions and UVs stay as they were, so the new texture must have the old one's layout.
 */
#include "painting/story_engine/skeleton_utils.h"

#include <fmt/format.h>

namespace Tintwork::SkeletonUtils {

std::shared_ptr<Rig> CloneSkin(const SkeletonRenderer& skeletonAnimation, std::string_view oldSkin, std::string newName,
                               const std::shared_ptr<Texture>& texture) {
  auto rig = std::make_shared<Rig>(*skeletonAnimation.rig);
  const std::optional<size_t> original = rig->FindSkin(oldSkin);
  if (!original) throw std::invalid_argument(fmt::format("{} has no skin {}", rig->name, oldSkin));
  rig->skins.push_back(std::move(newName));
  rig->pages.push_back(texture);
  for (Rig::Slot& slot : rig->slots) {
    for (Rig::Choice& choice : slot.choices) {
      const int shown = choice.bySkin[*original];
      // The copy will land at the list's present end: with 10 attachments its index is 10. An
      // empty choice is recorded too, to keep `bySkin` in step with `skins`.
      choice.bySkin.push_back(shown == RigPose::kNothing ? shown : static_cast<int>(rig->attachments.size()));
      if (shown == RigPose::kNothing) continue;
      Attachment copy = rig->attachments[shown];
      copy.page = rig->pages.size() - 1;
      copy.texture = texture;
      rig->attachments.push_back(std::move(copy));
    }
  }
  return rig;
}

}  // namespace Tintwork::SkeletonUtils
