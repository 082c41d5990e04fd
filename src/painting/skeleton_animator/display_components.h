// Small components that place, sort or steer what a scene shows.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "painting/names.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tintwork {

// Stretches a node of unit size over an orthographic camera's view.
class ScaleTransformToCameraSize : public Component {
 public:
  static void Describe(Type<ScaleTransformToCameraSize>& type);

  void Sync();

  float Z = 2;

 protected:
  void OnUpdate() override;

 private:
  Ref<Camera> _targetCamera;
  Ref<Node> _targeTransform;
  float _syncWidth = 0;
};

class SortingOrderSetter : public Component {
 public:
  static void Describe(Type<SortingOrderSetter>& type);

  Ref<engine::Renderer> Renderer;
  int SortingOrder = 0;
  SortingLayer SortingLayerId;

 protected:
  void OnCreate() override;
};

// Holds its node at a world rotation, whatever its parents do.
class PersistantRotation : public Component {
 public:
  static void Describe(Type<PersistantRotation>& type);

  Vec3 Rotation{0};

 protected:
  void OnUpdate() override { GetNode().SetRotation(FromEuler(Rotation)); }
};

// Lets a button or a clip's event set an animator's integer.
class AnimatorSetInt : public Component {
 public:
  static void Describe(Type<AnimatorSetInt>& type);

  void SetInt(int value);

  Ref<engine::Animator> Animator;
  std::string ParamName;
};

// Ties the bone followers below its node to the node's skeleton, unless they already have one.
class PaintingSkeletonUtilityHelper : public Component {
 protected:
  void OnEnable() override;
};

}  // namespace Tintwork
