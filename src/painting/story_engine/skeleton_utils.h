// Dresses a character in another picture of the same layout.
#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "painting/names.h"

namespace Tintwork::SkeletonUtils {

// A rig is shared and never changes, so the new skin comes in a copy of the skeleton's rig. It has the attachments of
// `oldSkin`, drawn from `texture`. Throws std::invalid_argument for a skin that the rig lacks.
std::shared_ptr<Rig> CloneSkin(const SkeletonRenderer& skeletonAnimation, std::string_view oldSkin, std::string newName,
                               const std::shared_ptr<Texture>& texture);

}  // namespace Tintwork::SkeletonUtils
