// Something that the child, or the tutorial's hand, drags onto a pan.
#pragma once

#include "foundation/scene_di/scene_object.h"
#include "maths/names.h"

namespace Vyx::Arithmetic {

// Stands a node on a place, and lets it move with that place from now on.
void PlaceOn(Node& node, Node& place);

class MovableObject : public SceneObject {
 public:
  virtual void OnBeginDrag() = 0;
  virtual void OnEndDrag() = 0;
  // To a screen point.
  virtual void OnDrag(Vec2 position) = 0;
  virtual void OnClick(bool fake) = 0;

  bool Dragable() const { return _dragable; }
  bool InDrag() const { return _inDrag; }
  int& SortingOrder() const;

  bool DragByTutor = false;  // the child cannot pick it
  bool FakeDrop = false;     // released over a pan, it goes back all the same

 protected:
  // The pan's scale is half the size of its drop box.
  bool IsEnteredScaleSlot(const Node& pan) const;
  void FollowFinger(Vec2 position, Vec3 offset) const;

  bool _dragable = false;
  bool _inDrag = false;
};

}  // namespace Vyx::Arithmetic
