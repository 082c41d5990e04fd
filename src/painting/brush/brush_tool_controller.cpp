/*
 * Draws a brush segment by placing the stroke's mesh, enabling its renderer, rendering the camera
 * once by hand and disabling the renderer again. The target texture, its viewport and the brush
 * size have to be set before the first segment, since the mesh width and the reported corners are
 * worked out from them.
 */
#include "painting/brush/brush_tool_controller.h"

#include "engine/core/type.h"
#include "engine/render/material.h"

namespace Tintwork {

void BrushToolController::Describe(Type<BrushToolController>& type) {
  type.Field("_camera", &BrushToolController::_camera).Field("_lineRenderer", &BrushToolController::_lineRenderer);
}

void BrushToolController::OnCreate() {
  _camera->background = Color::White().WithAlpha(0);
  _lineRenderer->Renderer().SetEnabled(false);
}

void BrushToolController::ChangeColor(Color color, bool erase) {
  _camera->background = color.WithAlpha(0);
  _lineRenderer->Renderer().color = color;
  _lineRenderer->Renderer().OwnMaterial().blend = erase ? Blend::Erase : Blend::Normal;
}

// This replaces the whole material, blend included, so erasing has to be chosen through
// ChangeColor after the stroke and not before it.
void BrushToolController::ChangeStroke(const Material& stroke) { _lineRenderer->Renderer().OwnMaterial() = stroke; }

void BrushToolController::ChangeSize(Vec2 size) {
  _scale = size;
  UpdateBrushScale();
}

// A viewport of half the height shows the same view in half the pixels, so the mesh must be twice
// as wide: size 0.1 with height 0.5 gives 0.2.
void BrushToolController::UpdateBrushScale() { _lineRenderer->Width = _scale.x / _camera->viewport.height; }

void BrushToolController::UpdateBrushRenderTextureSize(std::shared_ptr<RenderTexture> maskRenderTexture,
                                                       const Rect& rect) {
  // Read before the pointer is moved away on the next line.
  const Vec2 size = maskRenderTexture->Size();
  _camera->target = std::move(maskRenderTexture);
  // Pixels become fractions of the texture: 512 to 1024 out of 2048 gives 0.25 to 0.5.
  _camera->viewport = Rect::Between(rect.Min() / size, rect.Max() / size);
  _unitWidth = _camera->viewport.width / _camera->viewport.height * _camera->orthographicSize;
  UpdateBrushScale();
}

void BrushToolController::SetPosition(Vec3 position, Vec3 prevPosition) {
  _lineRenderer->SetPositions(prevPosition, position);
  const Rect& viewport = _camera->viewport;
  for (size_t i = 0; i < _uvVertices.size(); ++i) {
    // Corners outside the view are clamped to its edge, so the reported area never leaves this
    // tool's rectangle.
    _uvVertices[i] = viewport.Min() + viewport.Size() * glm::clamp(GetUvPos(BrushRenderer::kCorners[i]), 0.f, 1.f);
  }
  // Shown only for this moment: a stroke far outside its own part would stray into the next tool's view.
  _lineRenderer->Renderer().SetEnabled(true);
  _camera->Render();
  _lineRenderer->Renderer().SetEnabled(false);
}

Vec2 BrushToolController::GetUvPos(size_t index) const {
  return _camera->WorldToViewport(_lineRenderer->GetNode().ToWorld(_lineRenderer->Vertices().at(index)));
}

void BrushToolController::GetUvPos(size_t index, float& x, float& y) const {
  const Vec3 vertex = _lineRenderer->Vertices().at(index);
  x = (vertex.x + _unitWidth) / (2 * _unitWidth);
  y = (vertex.y + _camera->orthographicSize) / (2 * _camera->orthographicSize);
}

}  // namespace Tintwork
