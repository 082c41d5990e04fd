// The base of everyone whom a story lets the child paint.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/physics/collider.h"
#include "painting/story_engine/step_collection.h"

namespace Tintwork {

class GenericCharacter : public Component, public PressHandler, public TriggerHandler {
 public:
  static void Describe(Type<GenericCharacter>& type);

  // Once, at the scene's start: makes the entities of the character and its steps.
  void Init(EntityPool& paintingPool, Animator& animator, Camera& camera);
  engine::Entity& Entity() const { return *StepCollection->Entity; }
  virtual std::string Name() const = 0;

  void TurnOffCollider() { SetCollidersEnabled(false); }
  void TurnOnCollider() { SetCollidersEnabled(true); }

  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnTriggerEnter(Collider& other) final;

  Ref<Tintwork::StepCollection> StepCollection;  // by default the first on or below its node

 protected:
  void OnCreate() final { OnAwake(); }

  virtual void OnAwake() {}
  virtual void OnClick() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerUp() {}
  virtual void OnInit() {}

 private:
  void FindSteps(Reader& reader);
  void SetCollidersEnabled(bool enabled);
};

}  // namespace Tintwork
