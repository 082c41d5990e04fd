// Builds and starts a story's "Painting" list, and hands a character's paint on to its copies.
#pragma once

#include <span>

#include "engine/core/random.h"
#include "painting/model/pools.h"

namespace engine {
class SkeletonRenderer;
}  // namespace engine

namespace Tintwork::PaintingUtility {

// Both store the list in the pool. The brush list must already be there.
void CreateOrtographicOutlinePaintingSystems(Pools& pools);
void CreatePerspectiveOutlinePaintingSystems(Pools& pools);
Systems& ActivatePainting();

// By slot name. A slot that a target lacks is logged, and the rest are still copied.
void CopyCustomMaterials(const SkeletonRenderer& origin, std::span<const Ref<SkeletonRenderer>> targets);

template <class T>
const T& RandomElement(const std::vector<T>& items) {
  return items.at(RandomRange(0, static_cast<int>(items.size())));
}

}  // namespace Tintwork::PaintingUtility
