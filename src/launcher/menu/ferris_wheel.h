// The fairground's wheel: it turns, and from each of its hooks a cabin hangs upright and swings.
#pragma once

#include "engine/core/curve.h"
#include "engine/render/sprite_renderer.h"
#include "launcher/names.h"

namespace Tovalinka {

class SpinTheWheel : public Component {
 public:
  static void Describe(Type<SpinTheWheel>& type);

 protected:
  void OnUpdate() override;

 private:
  Ref<Node> _TheWheel;
  float _Speed = 0;  // degrees a second
};

class SpawnTheCabins : public Component {
 public:
  static void Describe(Type<SpawnTheCabins>& type);

 protected:
  void OnStart() override;

 private:
  Ref<Node> _GroupWithHooks;
  Ref<Node> CabinTemplate;
};

class HookTheCabin : public Component {
 public:
  static void Describe(Type<HookTheCabin>& type);

  Ref<Node> _HookTransform;

 protected:
  void OnUpdate() override;
};

// The curve repeats.
class ShakeTheCabin : public Component {
 public:
  static void Describe(Type<ShakeTheCabin>& type);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Curve _AnimateZRotation;
  float _Speed = 2;
  float _RandomnessScale = 0;
  float timer = 0;
};

// A flat scene has no depth for fog to thicken in: its fog is a white veil over the distance, this node's sprite.
class ChangeFog : public Component {
 public:
  static void Describe(Type<ChangeFog>& type);

 protected:
  void OnUpdate() override { Require<SpriteRenderer>().color = _Color; }

 private:
  Color _Color;
};

}  // namespace Tovalinka
