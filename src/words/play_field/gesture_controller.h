// Turns the first touch into gestures, every frame, unless the interface blocks the play field.
#pragma once

#include <memory>

#include "foundation/scene_di/scene_object.h"
#include "maths/toolkit/object_manipulator_factory.h"
#include "words/play_field/object_manipulator.h"

namespace Vyx::Puzzle {

class GestureController : public SceneObject {
 public:
  static void Describe(Type<GestureController>& type);

  bool OnTouchStart(Vec2 position);
  void OnTap(Vec2 position) const { ObjectManipulator::TryToSelectTapableobject(position); }
  void OnTouchContinue(Vec2 position) const { _manipulator->DragTo(position); }
  // Forgets a drag under way, without a drop.
  void ResetObject();

  Ref<Toolkit::ObjectManipulatorFactory<ObjectManipulator>> ObjectManipulatorFactory;
  Ref<IInputController> InputController;

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<ObjectManipulator> _manipulator;
  bool _isObjectSelected = false;
};

}  // namespace Vyx::Puzzle
