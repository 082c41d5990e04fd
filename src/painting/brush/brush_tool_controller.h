// A camera with a stroke in front of it: each move of the finger draws one segment into a rectangle of a texture.
#pragma once

#include "engine/render/camera.h"
#include "painting/brush/brush_renderer.h"

namespace Tintwork {

class BrushToolController : public Component {
 public:
  static void Describe(Type<BrushToolController>& type);

  engine::Camera& Camera() const { return *_camera; }
  // The corners of the last segment, in the coordinates of the whole target texture.
  const std::array<Vec2, 4>& UvVertices() const { return _uvVertices; }
  float CurrentSize() const { return _lineRenderer->Width; }
  float ActualRadius() const { return _scale.x; }

  // With `erase`, the stroke takes paint out of the camera's target instead of laying it.
  void ChangeColor(Color color, bool erase);
  void ChangeStroke(const Material& stroke);
  // The brush keeps its size in the target's pixels, whatever part of the target the camera draws into.
  void ChangeSize(Vec2 size);
  void SetCameraOrtho(float ortho) { _camera->orthographicSize = ortho; }
  void UpdateBrushRenderTextureSize(std::shared_ptr<RenderTexture> maskRenderTexture, const Rect& rect);

  // Draws the segment between two world positions.
  void SetPosition(Vec3 position, Vec3 prevPosition);
  // Where a vertex of the stroke is in the camera's viewport.
  Vec2 GetUvPos(size_t index) const;
  // The same, worked out from the stroke's own space as if the camera stood at its origin.
  void GetUvPos(size_t index, float& x, float& y) const;
  void SetEnable(bool state) { _lineRenderer->GetNode().SetActive(state); }

 protected:
  void OnCreate() override;

 private:
  void UpdateBrushScale();

  Ref<engine::Camera> _camera;
  Ref<BrushRenderer> _lineRenderer;
  Vec2 _scale{0};
  float _unitWidth = 0;  // half the width of the camera's view
  std::array<Vec2, 4> _uvVertices{};
};

}  // namespace Tintwork
