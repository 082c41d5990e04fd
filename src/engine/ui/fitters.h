// Fitters set the size of their node's rectangle, or its scale, every frame.
#pragma once

#include "engine/core/enum_table.h"
#include "engine/ui/ui_element.h"

namespace engine {

// Makes the rectangle as large as its layout, text or picture asks, along each axis on which it is not stretched.
class ContentFitter : public UiElement {
 public:
  static void Describe(Type<ContentFitter>& type);

  void Measure() override;

  bool horizontal = true;
  bool vertical = true;
};

enum class AspectMode { FitInParent, CoverParent, KeepWidth, KeepHeight };
inline EnumTable<AspectMode> DescribeEnum(AspectMode) {
  return NamesFrom(AspectMode::FitInParent, {"FitInParent", "CoverParent", "KeepWidth", "KeepHeight"});
}

class AspectFitter : public UiElement {
 public:
  static void Describe(Type<AspectFitter>& type);

  // Width over height. Until it is set, that of the node's picture.
  float Ratio() const;
  void SetRatio(float ratio);

  void Arrange() override;

  AspectMode mode = AspectMode::FitInParent;

 protected:
  void OnEnable() override { Arrange(); }

 private:
  float _ratio = 0;
};

// Scales its node down, alike along both axes, until its rectangle fits within its parent's. It never enlarges it.
class ShrinkFitter : public UiElement {
 public:
  static void Describe(Type<ShrinkFitter>& type);

  void Arrange() override;

 protected:
  void OnEnable() override { Arrange(); }
};

}  // namespace engine
