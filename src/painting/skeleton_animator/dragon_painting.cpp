/*
 * Tints the slots of a character part by part, and turns a list of colours into text and back.
 * RestoreSlotColors reads such a text once at its start, parses it and repaints the parts in the
 * order of the lines. The order of DragonParts therefore decides which saved colour goes where,
 * and changing it mixes up the colours of files already written.
 */
#include "painting/skeleton_animator/dragon_painting.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/storage/files.h"
#include "painting/model/constants.h"
#include "painting/systems/brush_utility.h"

namespace Tintwork {

void SkeletonPart::Describe(Type<SkeletonPart>& type) { type.Field("SkeletonSlot", &SkeletonPart::SkeletonSlot); }

void DragonPainting::Describe(Type<DragonPainting>& type) {
  type.Field("SkeletonAnimator", &DragonPainting::SkeletonAnimator)
      .Field("DragonParts", &DragonPainting::DragonParts)
      .Field("RepaintMaterial", &DragonPainting::RepaintMaterial);
}

void DragonPainting::Repaint(int target, Color color) {
  if (target < 0 || target >= std::ssize(DragonParts)) return LogError("Not correct index of part: {}", target);
  Repaint(DragonParts[target].SkeletonSlot, color);
}

void DragonPainting::Repaint(const std::vector<std::string>& slots, Color color) {
  // The slots of one call share one clone. RepaintMaterial itself keeps its colour, so painting
  // one part does not tint another.
  const auto material = RepaintMaterial->Clone();
  material->SetColor(MaterialKeys::Color, color);
  for (const std::string& slot : slots) SkeletonAnimator->SetSlotMaterial(slot, material);
}

std::string FormatDragonColors(const std::vector<Color>& colors) {
  // The cast drops the fraction: 0.5 * 255 = 127.5 is written as 127. The clamp keeps the numbers
  // in the range that ParseDragonColors accepts.
  const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
  std::string text;
  for (const Color color : colors) text += fmt::format("{} {} {}\n", byte(color.r), byte(color.g), byte(color.b));
  return text;
}

std::optional<std::vector<Color>> ParseDragonColors(const std::string& text) {
  // Every line is written whole, with its end: a last line without one was cut, and may have lost digits.
  if (!text.ends_with('\n')) return std::nullopt;
  std::vector<Color> colors;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream numbers(line);
    int r = 0, g = 0, b = 0;
    const bool read = static_cast<bool>(numbers >> r >> g >> b);
    // Nothing but white space may follow the third number: "10 20 30 40" fails here, as do "10 20"
    // and "10 20 300". One bad line rejects the whole text.
    if (!read || !(numbers >> std::ws).eof() || std::min({r, g, b}) < 0 || std::max({r, g, b}) > 255)
      return std::nullopt;
    colors.push_back(Color::From(Vec4(r, g, b, 255) / 255.f));
  }
  if (colors.empty()) return std::nullopt;
  return colors;
}

void RestoreSlotColors::Describe(Type<RestoreSlotColors>& type) {
  type.Field("FilePath", &RestoreSlotColors::FilePath).Field("DragonPainting", &RestoreSlotColors::DragonPainting);
}

void RestoreSlotColors::Apply() {
  const std::filesystem::path file = BrushUtility::DataPath(FilePath);
  const auto text = TryReadFile(file);
  if (!text) return LogInfo("Can't find file {}", file.string());
  auto colors = ParseDragonColors(*text);
  if (!colors) return LogWarning("Can't read the colours in {}", file.string());
  // With five lines and three parts only the first three colours are used; with two lines the
  // third part stays as it was.
  colors->resize(std::min(colors->size(), DragonPainting->DragonParts.size()));
  for (int part = 0; const Color color : *colors) DragonPainting->Repaint(part++, color);
}

}  // namespace Tintwork
