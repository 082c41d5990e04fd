// Lays out every canvas, once a frame, and searches them all.
#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/ui/canvas.h"

namespace engine {

class Canvases : public Service {
 public:
  void OnPhase(Phase phase) override;

  Roster<Canvas> enabled;
};

// The interface nodes that take touches at a screen point, the topmost first.
std::vector<Ref<Node>> UiAt(Vec2 screenPoint);

}  // namespace engine
