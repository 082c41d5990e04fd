// Finds bright colours: those of the palette, and those that the child used most.
#pragma once

#include "engine/core/task.h"
#include "engine/entities/entity_pool.h"
#include "engine/render/image.h"
#include "painting/names.h"

namespace engine {
class SkeletonRenderer;
}  // namespace engine

namespace Tintwork {

// How many of the sampled pixels had a colour.
struct Tuple {
  Pixel Color;
  int Count = 0;
};

struct ColorIndexDesc {
  int Index = 0;
  Pixel Color;
};

}  // namespace Tintwork

namespace Tintwork::StoryUtility {

// -1, 0 or 1: the rarer comes first.
int ColorSorter(const Tuple& x, const Tuple& y);

// The palette without its greys, and the place in the palette of one of those at random (0 when there is none).
std::vector<Color> PossibleColors(EntityPool& uiPool);
int RandomPossibleColor(EntityPool& uiPool);

// Exactly that many colours, none of them grey: the most used first, after any from `possible` that make up the number.
// Throws when `possible` runs out.
std::vector<Color> AnalyzeColors(const Image& paint, std::vector<Color> possible, size_t neededAmount);
// The same for the paint of a slot, and the palette.
std::vector<Color> AnalyzeColors(EntityPool& uiPool, SkeletonRenderer& skeletonAnimator,
                                 const std::string& slotForAnalyze, size_t neededAmount);

// The most used colour, with near shades counted as one. Black when nothing outnumbers it.
Pixel MainColor(const Image& paint);
// That of each slot. Reading pixels back stalls a frame, so the slots are read some frames apart.
Task<std::vector<ColorIndexDesc>> AnalyzeColors(Ref<SkeletonRenderer> skeletonAnimator,
                                                std::vector<std::string> colorAttachments);

}  // namespace Tintwork::StoryUtility
