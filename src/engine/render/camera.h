// Looks along its node's z axis, and draws into a rectangle of the screen or of a texture. While enabled it draws every
// frame, lowest `depth` first; a disabled one draws only when asked to.
//
// Screen points are pixels of its target, from the bottom left; viewport points run from 0 to 1 across its own
// rectangle. The z of both is the distance in front of the camera.
#pragma once

#include <memory>

#include "engine/core/enum_table.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {

enum class ClearMode { Color, Nothing };

inline EnumTable<ClearMode> DescribeEnum(ClearMode) { return NamesFrom(ClearMode::Color, {"Color", "Nothing"}); }

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // of length 1
};

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The enabled camera whose node has the tag "MainCamera", or else the first that draws on the screen.
  static Ref<Camera> Main();
  // The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  // Draws into `target` at once; does nothing without one.
  void Render();

  IVec2 TargetSize() const;
  PixelRect PixelArea() const;
  float Aspect() const;
  Mat4 WorldToClip() const;
  // How far in front of the camera a point of the world is.
  float DistanceTo(Vec3 point) const;

  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ViewportToScreen(Vec3 point) const;
  Vec3 ScreenToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return ViewportToScreen(WorldToViewport(point)); }
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(ScreenToViewport(point)); }
  // From the near plane, through a screen point.
  Ray ScreenRay(Vec2 point) const;
  // The point of the world's plane `z` that shows at a screen point.
  Vec3 ScreenToPlane(Vec2 point, float z = 0) const;

  bool orthographic = true;
  float orthographicSize = 3.6f;  // half the height in view; this one shows 720 design pixels
  float fieldOfView = 60;         // vertical, in degrees
  float nearPlane = 0.1f;
  float farPlane = 1000;
  float depth = 0;
  LayerMask cullingMask;
  Rect viewport{0, 0, 1, 1};  // in fractions of the target
  ClearMode clear = ClearMode::Color;
  Color background = Color::Black();
  std::shared_ptr<RenderTexture> target;  // null for the screen

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Graphics;

  // Renders unless the target still holds this very view.
  void Refresh();
  // Half the width and height in view, at that distance.
  Vec2 HalfView(float distance) const;

  uint64_t _drawnSignature = 0;
  uint64_t _drawnRevision = 0;
};

}  // namespace engine
