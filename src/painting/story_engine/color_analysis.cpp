#include "painting/story_engine/color_analysis.h"

#include "painting/screens/painting_ui_controller.h"
#include "painting/story_engine/skeleton_target.h"
#include "painting/story_engine/story_utility.h"
#include "painting/systems/painting_utility.h"

namespace Tintwork::StoryUtility {

namespace {

constexpr float kMagicThreshold = 0.0390625f;
constexpr size_t kSampleStride = 10;

struct Tuple {
  Pixel Color;
  int Count = 0;
};

bool IsBright(Color color) {
  return std::abs(color.r - color.g) > kMagicThreshold || std::abs(color.b - color.r) > kMagicThreshold;
}

const std::vector<Color>& Palette(EntityPool& uiPool) {
  return uiPool.Get<PaintingUIControllerComponent>().value->ColorsPanel->Colors;
}

// Rarest first. It always has black, which stands for "nothing more was painted".
std::vector<Tuple> Histogram(std::span<const Pixel> pixels) {
  std::vector<Tuple> histogram{{{0, 0, 0, 255}, 1}};
  for (size_t i = 0; i < pixels.size(); i += kSampleStride) {
    if (pixels[i].a != 255) continue;
    const auto known = std::ranges::find(histogram, pixels[i], &Tuple::Color);
    ++(known == histogram.end() ? histogram.emplace_back(pixels[i]) : *known).Count;
  }
  std::ranges::stable_sort(histogram, {}, &Tuple::Count);
  return histogram;
}

}  // namespace

std::vector<Color> PossibleColors(EntityPool& uiPool) {
  std::vector<Color> colors;
  std::ranges::copy_if(Palette(uiPool), std::back_inserter(colors), IsBright);
  return colors;
}

int RandomPossibleColor(EntityPool& uiPool) {
  const std::vector<Color> possible = PossibleColors(uiPool);
  if (possible.empty()) return 0;
  const std::vector<Color>& palette = Palette(uiPool);
  return static_cast<int>(std::ranges::find(palette, PaintingUtility::RandomElement(possible)) - palette.begin());
}

std::vector<Color> AnalyzeColors(const Image& paint, std::vector<Color> possible, size_t neededAmount) {
  const auto takePossible = [&possible] {
    if (possible.empty()) throw std::runtime_error("The palette has too few bright colours");
    const Color color = PaintingUtility::RandomElement(possible);
    std::erase(possible, color);
    return Pixel::From(color);
  };
  std::vector<Tuple> histogram = Histogram(paint.Pixels());
  while (histogram.size() < neededAmount) histogram.emplace_back(takePossible());

  std::vector<Color> colors;
  for (auto entry = histogram.rbegin(); colors.size() < neededAmount; ++entry) {
    const Pixel pixel = entry->Color;
    colors.push_back((pixel.r == pixel.g && pixel.g == pixel.b ? takePossible() : pixel).ToColor());
  }
  return colors;
}

std::vector<Color> AnalyzeColors(EntityPool& uiPool, SkeletonRenderer& skeletonAnimator,
                                 const std::string& slotForAnalyze, size_t neededAmount) {
  const auto paints = PaintTextures(skeletonAnimator);
  if (paints.empty()) throw std::runtime_error(skeletonAnimator.Label() + " has no paint to analyse");
  SkeletonTarget slot;
  slot.SkeletonAnimator = skeletonAnimator;
  slot.TargetSlot = slotForAnalyze;
  slot.CacheValues();
  return AnalyzeColors(paints.front()->Read(slot.CurrentRect()), PossibleColors(uiPool), neededAmount);
}

}  // namespace Tintwork::StoryUtility
