// One gesture: picks up a part, drags it and drops it, or taps the decor. Positions are screen pixels.
#pragma once

#include "words/play_field/movable_object.h"

namespace Vyx::Puzzle {

class ObjectManipulator : public Object {
 public:
  // The part is held this far above the finger, so that the child sees it.
  static constexpr float _yDelta = 1.25f;

  bool TryToSelectObjectAt(Vec2 position);
  static bool TryToSelectTapableobject(Vec2 position);
  void StartDrag() const { _movableObject->OnReject(); }
  void DragTo(Vec2 position);
  void StopDrag();
  // Leaves the part where it is, silent.
  void Abandon() const;

 private:
  static constexpr float _treshHold = 5;  // a shorter step counts as resting

  static bool CheckForAcceptors(MovableObject& part);
  void EventOnStay(Vec2 position);

  Ref<MovableObject> _movableObject;
  Vec2 _prevsFramePos{0};
  float _timer = 0;
  bool _stopTimer = false;
};

}  // namespace Vyx::Puzzle
