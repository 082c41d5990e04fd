/*
 * Lays out the enabled canvases in the layout phase, and finds what lies under a point by asking
 * the canvases in drawing order.
 */
#include "engine/ui/canvases.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/scenes.h"

namespace engine {

void Canvases::OnPhase(Phase phase) {
  if (phase == Phase::Layout) enabled.ForEach([](Canvas& canvas) { canvas.LayOut(); });
}

std::vector<Ref<Node>> UiAt(Vec2 screenPoint) {
  auto canvases = FindAll<Canvas>();
  std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
    const auto camera = canvas->ViewCamera();
    // Smaller keys are drawn earlier, so overlays come last. With all else equal, a canvas 5 from
    // its camera (-5) follows one 10 away (-10).
    return std::tuple(canvas->IsOverlay(), camera ? camera->depth : 0, canvas->sortingLayer, canvas->sortingOrder,
                      camera ? -camera->DistanceTo(canvas->GetNode().Position()) : 0);
  });
  std::vector<Ref<Node>> hits;
  for (const auto& canvas : canvases) {
    if (canvas->IsActiveAndEnabled()) canvas->CollectHits(screenPoint, hits);
  }
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace engine
