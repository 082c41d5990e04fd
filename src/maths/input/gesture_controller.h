// Follows the first finger: it picks what lies under it, drags that, and lets go when no finger is down.
#pragma once

#include <memory>

#include "maths/input/movable_object.h"
#include "maths/toolkit/input_controller.h"
#include "maths/toolkit/object_manipulator_factory.h"

namespace Vyx::Arithmetic {

// One for each gesture. Its object may be destroyed, with its level, while the finger stays down.
class ObjectManipulator : public Object {
 public:
  bool TryToSelectObjectAt(Vec2 position);
  bool TryToTapObject(Vec2) const { return false; }
  void StartDrag() const { _movableObject->OnBeginDrag(); }
  void DragTo(Vec2 position) const;
  void StopDrag() const;

 private:
  bool IsHeld() const { return _movableObject && !_movableObject->DragByTutor; }

  Ref<MovableObject> _movableObject;
};

class GestureController : public SceneObject {
 public:
  static void Describe(Type<GestureController>& type);

  void OnTouchStart(Vec2 position);
  void OnTouchContinue(Vec2 position) const { _manipulator->DragTo(position); }

  Ref<Toolkit::ObjectManipulatorFactory<ObjectManipulator>> ObjectManipulatorFactory;
  Ref<IInputController> InputController;
  bool Active = false;  // whether a new touch may pick anything

 protected:
  void OnUpdate() override;

 private:
  std::shared_ptr<ObjectManipulator> _manipulator;
  bool _isObjectSelected = false;
};

}  // namespace Vyx::Arithmetic
