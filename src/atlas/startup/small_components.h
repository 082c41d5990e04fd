// Small helpers that the atlas's scene may put on any node.
#pragma once

#include <vector>

#include "atlas/names.h"
#include "engine/core/curve.h"
#include "engine/render/sprite_renderer.h"

namespace Atlas {

// Marks scenery that rustles when it is tapped. Its node has an animator with the state "tap".
class AnimalClick : public Component {};

// Moves controls out from under the notch of one phone's screen. Content names it "Atlas.iPhoneSucks", since a
// lower-case key would be the node's own.
class iPhoneSucks : public Component {
 public:
  static void Describe(Type<iPhoneSucks>& type);

  std::vector<Ref<Node>> ShiftedElementsToLeft;
  std::vector<Ref<Node>> ShiftedElementsToRight;
  float Padding = 100;

 protected:
  void OnStart() override;
};

// Makes several sprites fade along with one.
class CommonAlphaController : public Component {
 public:
  static void Describe(Type<CommonAlphaController>& type);

  Ref<SpriteRenderer> MainReference;

 protected:
  void OnUpdate() override;

 private:
  std::vector<Ref<SpriteRenderer>> _targetRendereres;
};

// Shrinks its node to nothing.
class ObjectScaler : public Component {
 public:
  static void Describe(Type<ObjectScaler>& type);

 protected:
  void OnStart() override;

 private:
  Curve _curve = Curve::Linear({{0, 0}, {1, 1}});
  float _scaleTime = 3;
};

class DontDestroy : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace Atlas
