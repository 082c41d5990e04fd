// The hand that drags an object in the child's stead, to show a move or to make it.
#pragma once

#include "engine/core/task.h"
#include "maths/tutorial/moves.h"

namespace Vyx::Arithmetic {

// Ends the object's drag. With `fake` it goes back to its place, even from over a pan.
void LetGoOf(MovableObject& object, bool fake);

class TutorialHand {
 public:
  explicit TutorialHand(const Node& original);

  // With `fake`, the object goes back to its place afterwards. Whoever cancels this calls LetGo.
  Task<> Carry(HandMove move, float speed, bool fake);
  // An object that is let go on the way always goes back.
  void LetGo() { Release(true); }

  void ShowHand(Node& target) const;
  void HideHand() const;

 private:
  void Release(bool fake);

  Ref<Node> _hand;
  Ref<MovableObject> _held;
};

}  // namespace Vyx::Arithmetic
