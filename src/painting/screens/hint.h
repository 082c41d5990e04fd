// The hand that flies in and taps where the child should.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "painting/names.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tintwork {

class IHint {
 public:
  virtual ~IHint() = default;
  virtual bool HintActive() const = 0;
  virtual void Play(Node& targetObject) = 0;
  virtual void Stop() = 0;
};

class Hint : public Component, public IHint {
 public:
  static void Describe(Type<Hint>& type);

  Node& Hand() const { return *_hintObject; }
  bool HintActive() const override { return _active; }
  void Play(Node& targetObject) override;
  void Stop() override;

  Ref<engine::Animator> Animator;  // taps while its bool "Start" is set

 protected:
  void OnStart() override { _hidePosition = _hintObject->Position(); }

  Tween FlyHome();
  void SetTapping(bool tapping);

 private:
  Tween FlyTo(Vec3 position);

  Ref<Node> _hintObject;
  float _hintObjectSpeed = 20;
  Vec3 _hidePosition{0};
  bool _active = false;
};

class ChickDragHint : public Hint {};

class FoxFlowersHint : public Hint {};

// Goes on tapping until it is out of sight.
class StarBearHint : public Hint {
 public:
  void Stop() override;
};

}  // namespace Tintwork
