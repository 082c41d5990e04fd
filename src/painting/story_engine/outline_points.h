// Chooses the points by which the painting of a slot is measured, so that no one has to place them by hand.
#pragma once

#include "painting/story_engine/skeleton_target.h"

namespace Tintwork {

// Points all over the light areas of the target, clear of its lines and of the slots that are now in front of it.
std::vector<Vec2> SpreadOutlinePoints(const SkeletonTarget& target);

}  // namespace Tintwork
