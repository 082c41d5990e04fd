// What the systems tell the scene's widgets. A widget joins by putting itself into a listener component.
#pragma once

#include <vector>

#include "engine/entities/entity.h"
#include "painting/model/stamp_desc.h"

namespace Tintwork {

class IPositionChangeListener {
 public:
  virtual ~IPositionChangeListener() = default;
  virtual void OnPositionChange(Vec2 prevPosition, Vec2 newPosition) = 0;
};

class IOutlineVisualisator {
 public:
  virtual ~IOutlineVisualisator() = default;
  // An outline stopped being active, or drawing ended.
  virtual void ResetOutline() = 0;
  // More of its points are covered.
  virtual void UpdateOutline(Entity& /*outline*/) {}
  // It began; also before every UpdateOutline.
  virtual void SetOutline(Entity& /*outline*/) {}
  // It reached its step's threshold.
  virtual void ReadyForComplete(Entity& /*outline*/) {}
};

class IBrushColorChangeListener {
 public:
  virtual ~IBrushColorChangeListener() = default;
  virtual void OnColorChanged(Color color) = 0;
};

class IStampPanel {
 public:
  virtual ~IStampPanel() = default;
  virtual void SetStamps(const std::vector<StampDesc>& stamps) = 0;
  virtual void HideStamp(const StampDesc& stamp) = 0;
  virtual void ShowStamp(const StampDesc& stamp) = 0;
};

}  // namespace Tintwork
