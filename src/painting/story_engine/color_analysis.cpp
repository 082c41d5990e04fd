/*
 * Finds out which colours the child used, by counting sampled pixels of a slot's paint. One way
 * counts exact colours and returns as many as asked for, filling gaps and replacing greys with
 * random bright colours of the palette. The other merges near shades and returns the single main
 * colour of each slot. Both start their count with one black entry, so neither works on an empty
 * histogram.
 */
#include "painting/story_engine/color_analysis.h"

#include "engine/core/waits.h"
#include "painting/screens/painting_ui_controller.h"
#include "painting/story_engine/skeleton_target.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/painting_utility.h"
#include "painting/systems/sprite_geometry.h"

namespace Tintwork::StoryUtility {

namespace {

constexpr float kMagicThreshold = 0.0390625f;
constexpr size_t kSampleStride = 10;
constexpr int kNearShade = 10;
// Every histogram has black, which stands for "nothing more was painted".
constexpr Tuple kSeed{{0, 0, 0, 255}, 1};

// The largest channel difference decides, and alpha is ignored. (100, 100, 100) and (109, 95, 100)
// differ by 9 at most and are near; a difference of 10 is not.
bool IsNear(Pixel a, Pixel b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < kNearShade;
}

// Red is compared with green and with blue, and one difference above the threshold is enough:
// (0.5, 0.5, 0.6) is bright, (0.5, 0.52, 0.5) is not.
bool IsBright(Color color) {
  return std::abs(color.r - color.g) > kMagicThreshold || std::abs(color.b - color.r) > kMagicThreshold;
}

const std::vector<Color>& Palette(EntityPool& uiPool) {
  return uiPool.Get<PaintingUIControllerComponent>().value->ColorsPanel->Colors;
}

Image PaintOf(SkeletonRenderer& skeleton, const std::string& slotName) {
  const auto paints = PaintTextures(skeleton);
  // Without this check, front() on an empty vector would be undefined.
  if (paints.empty()) throw std::runtime_error(skeleton.Label() + " has no paint to analyse");
  SkeletonTarget slot;
  slot.SkeletonAnimator = skeleton;
  slot.TargetSlot = slotName;
  slot.CacheValues();
  return paints.front()->Read(slot.CurrentRect());
}

// Rarest first.
std::vector<Tuple> Histogram(std::span<const Pixel> pixels) {
  std::vector<Tuple> histogram{kSeed};
  for (size_t i = 0; i < pixels.size(); i += kSampleStride) {
    // Only fully opaque pixels count, so soft edges add no colours of their own.
    if (pixels[i].a != 255) continue;
    const auto known = std::ranges::find(histogram, pixels[i], &Tuple::Color);
    ++(known == histogram.end() ? histogram.emplace_back(pixels[i]) : *known).Count;
  }
  // The sort is stable, so colours with equal counts stay in the order they were found, with the
  // black seed ahead of others that were seen once.
  std::ranges::stable_sort(histogram, [](const Tuple& x, const Tuple& y) { return ColorSorter(x, y) < 0; });
  return histogram;
}

}  // namespace

int ColorSorter(const Tuple& x, const Tuple& y) { return (x.Count > y.Count) - (x.Count < y.Count); }

std::vector<Color> PossibleColors(EntityPool& uiPool) {
  std::vector<Color> colors;
  std::ranges::copy_if(Palette(uiPool), std::back_inserter(colors), IsBright);
  return colors;
}

int RandomPossibleColor(EntityPool& uiPool) {
  const std::vector<Color> possible = PossibleColors(uiPool);
  if (possible.empty()) return 0;
  const std::vector<Color>& palette = Palette(uiPool);
  // The index is into the whole palette, not the bright list. With grey, red and blue, a pick of
  // blue gives 2.
  return static_cast<int>(std::ranges::find(palette, PaintingUtility::RandomElement(possible)) - palette.begin());
}

// Works on its own copy of the bright colours, so it can use them up. If only red was painted and
// three colours are needed, the histogram is black, red, and gets a random filler P at its end.
// Read from the back, it gives P, red, and another random colour in place of black.
std::vector<Color> AnalyzeColors(const Image& paint, std::vector<Color> possible, size_t neededAmount) {
  const auto takePossible = [&possible] {
    if (possible.empty()) throw std::runtime_error("The palette has too few bright colours");
    const Color color = PaintingUtility::RandomElement(possible);
    // Removes every equal entry, so no random colour is drawn twice.
    std::erase(possible, color);
    return Pixel::From(color);
  };
  std::vector<Tuple> histogram = Histogram(paint.Pixels());
  while (histogram.size() < neededAmount) histogram.emplace_back(takePossible());

  std::vector<Color> colors;
  // The histogram now has at least neededAmount entries, so the iterator cannot run past its end.
  for (auto entry = histogram.rbegin(); colors.size() < neededAmount; ++entry) {
    const Pixel pixel = entry->Color;
    colors.push_back((pixel.r == pixel.g && pixel.g == pixel.b ? takePossible() : pixel).ToColor());
  }
  return colors;
}

std::vector<Color> AnalyzeColors(EntityPool& uiPool, SkeletonRenderer& skeletonAnimator,
                                 const std::string& slotForAnalyze, size_t neededAmount) {
  return AnalyzeColors(PaintOf(skeletonAnimator, slotForAnalyze), PossibleColors(uiPool), neededAmount);
}

Pixel MainColor(const Image& paint) {
  std::vector<Tuple> histogram{kSeed};
  for (const IVec2 point : BrushUtility::GetPoints(paint, kSampleStride)) {
    const Pixel pixel = paint.At(point.x, point.y);
    // The first near entry takes the pixel and keeps its own colour. (205, 4, 0) after (200, 0, 0)
    // raises the count of the latter to 2, which beats the seed's 1.
    const auto known = std::ranges::find_if(histogram, [&](const Tuple& entry) { return IsNear(entry.Color, pixel); });
    ++(known == histogram.end() ? histogram.emplace_back(pixel) : *known).Count;
  }
  // The first of equal counts wins, so black is returned when no points were sampled.
  return std::ranges::max(histogram, {}, &Tuple::Count).Color;
}

Task<std::vector<ColorIndexDesc>> AnalyzeColors(Ref<SkeletonRenderer> skeletonAnimator,
                                                std::vector<std::string> colorAttachments) {
  std::vector<ColorIndexDesc> colors;
  for (const std::string& slot : colorAttachments) {
    // The waits spread the reading of the paint over frames, one slot at a time. The parameters
    // are taken by value because they must outlive these suspensions.
    co_await NextFrame();
    // The size before the push is the index, so the slots are numbered from 0 in the order given.
    colors.push_back({static_cast<int>(colors.size()), MainColor(PaintOf(*skeletonAnimator, slot))});
    co_await Frames(2);
  }
  co_return colors;
}

}  // namespace Tintwork::StoryUtility
