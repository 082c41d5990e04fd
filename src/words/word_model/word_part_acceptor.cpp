/*
 * Hangs an offered part on the slot and records it, so that Accept refuses another until
 * ReleaseAcceptor clears the record.
 */
#include "words/word_model/word_part_acceptor.h"

#include "words/play_field/movable_object.h"

namespace Vyx::Puzzle {

bool WordPartAcceptor::Accept(MovableObject& part) {
  if (AttachedMovableObject) return false;
  AttachObject(part);
  return true;
}

void WordPartAcceptor::AttachObject(MovableObject& part) {
  part.GetNode().SetParent(&GetNode());
  part.GetNode().SetPosition(GetNode().Position());
  // Set before the callbacks, so that they already see the slot as taken.
  AttachedMovableObject = part;
  part.OnAccept(*this);
  OnMoAccepted(part);
}

}  // namespace Vyx::Puzzle
