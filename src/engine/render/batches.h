// The shapes of a draw list, packed for the device: one vertex buffer, and one draw call for each change of state.
#pragma once

#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

struct Batches {
  struct Call {
    DrawList::State state;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  explicit Batches(const DrawList& list) : list(list) {}

  void Add(const DrawList::Shape& shape);
  // Only what lies in `part` of the target. The shape must be upright.
  void AddPart(const DrawList::Shape& shape, const PixelRect& part);
  // The same for any shape, by clipping.
  void AddClipped(const DrawList::Shape& shape, const PixelRect& part);

  const DrawList& list;
  std::optional<Color> background;
  std::vector<PixelRect> backgroundParts;  // where it is filled; the whole viewport when there are none
  std::vector<DrawList::Point> points;
  std::vector<uint32_t> indices;
  std::vector<Call> calls;
  PixelRect touched;
};

}  // namespace engine
