// Tints the parts of a white character, and keeps their colours in a file.
#pragma once

#include "engine/render/material.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "painting/names.h"

namespace Tintwork {

struct SkeletonPart {
  static void Describe(Type<SkeletonPart>& type);

  std::vector<std::string> SkeletonSlot;
};

class DragonPainting : public Component {
 public:
  static void Describe(Type<DragonPainting>& type);

  // A part that does not exist is logged.
  void Repaint(int target, Color color);
  void Repaint(const std::vector<std::string>& slots, Color color);

  Ref<SkeletonRenderer> SkeletonAnimator;
  std::vector<SkeletonPart> DragonParts;
  std::shared_ptr<Material> RepaintMaterial = std::make_shared<Material>();
};

// One line for each part: red, green and blue from 0 to 255. Parsing gives nothing for a text of any other form.
std::string FormatDragonColors(const std::vector<Color>& colors);
std::optional<std::vector<Color>> ParseDragonColors(const std::string& text);

// Gives a dragon the colours that its story saved.
class RestoreSlotColors : public Component {
 public:
  static void Describe(Type<RestoreSlotColors>& type);

  // A missing or damaged file is logged, and leaves the dragon as it is.
  void Apply();

  std::string FilePath;
  Ref<Tintwork::DragonPainting> DragonPainting;

 protected:
  void OnStart() override { Apply(); }
};

}  // namespace Tintwork
