// Draws the interface below its node, parents before children, and finds what a touch lands on.
// A canvas inside another takes that one's space, and has only its own place in the drawing order.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_rect.h"

namespace engine {

enum class CanvasMode {
  Overlay,  // over every camera; its world is the screen's pixels
  Camera,   // fills one camera's view, and is sorted among that camera's sprites
  World,    // stays where its node is put
};
inline EnumTable<CanvasMode> DescribeEnum(CanvasMode) {
  return NamesFrom(CanvasMode::Overlay, {"Overlay", "Camera", "World"});
}

class Canvas : public Renderer {
 public:
  static void Describe(Type<Canvas>& type);

  Canvas() { sortingLayer = SortingLayer::Named("UI"); }

  // The outermost canvas around this one, or itself.
  const Canvas& Root() const;
  // Empty for an overlay.
  Ref<Camera> ViewCamera() const;
  Vec2 WorldToScreen(Vec3 point) const;
  // Where a screen point meets the xy plane of one of its nodes, in that node's space.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint, const Node& node) const;

  // Brings sizes and places up to date. It happens every frame, after the late updates.
  void LayOut();
  // Appends the nodes that take a touch at this point, in drawing order.
  void CollectHits(Vec2 screenPoint, std::vector<Ref<Node>>& hits) const;

  void Draw(DrawList& list) override;
  bool IsOverlay() const override { return Root().mode == CanvasMode::Overlay; }
  bool IsSeenBy(const Camera& viewer) const override;
  Rect LocalBounds() const override { return UiRect::Of(GetNode()).LocalRect(); }

  CanvasMode mode = CanvasMode::Overlay;
  Ref<Camera> camera;           // by default the main one
  float distance = 10;          // in front of the camera
  float referenceHeight = 720;  // how many of its units the view is high; 0 makes a unit a pixel

 protected:
  void OnEnable() override;
  void OnStart() override { LayOut(); }
  void OnDisable() override;

 private:
  void AddRect(Reader&) { UiRect::Of(GetNode()); }
  void FillView();
};

}  // namespace engine
