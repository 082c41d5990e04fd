// A stamp as it lies on the picture. There is one of each kind.
#pragma once

#include "engine/entities/entity.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "painting/names.h"

namespace Tintwork {

class Stamp : public Component {
 public:
  static void Describe(Type<Stamp>& type);

  void Init(engine::Entity& entity);

  // How much larger it is while held; also the share of its half-size that may stick out past the picture's edge.
  Vec3 PutOnScreenScale() const { return _putOnScreenScale; }
  SpriteRenderer& Renderer() const { return _renderedObject->Require<SpriteRenderer>(); }

  void TakeStamp();
  void PutStamp();
  // Within MinScale and MaxScale.
  void Grow(float amount);
  void Turn(float degrees);

  std::string IconFileName;
  Ref<engine::Entity> Entity;
  Ref<engine::Collider> Collider;  // by default the node's own
  Vec3 MinScale{0.1f};
  Vec3 MaxScale{2};
  int Index = 0;  // among all the available stamps, unlocked or not

 protected:
  void OnCreate() override;

 private:
  void StepScale(Vec3 step);

  Vec3 _putOnScreenScale{0.2f, 0.2f, 0};
  Ref<Node> _renderedObject;
};

}  // namespace Tintwork
