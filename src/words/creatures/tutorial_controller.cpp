/*
 * Runs a level's two hints: the floor hint starts once after a delay, while the hand hint starts
 * at each rejected part and stops when a part is placed or accepted. Init needs the hints that
 * OnStart fetched, and gathers the acceptors that both search.
 */
#include "words/creatures/tutorial_controller.h"

#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/scene/scenes.h"

namespace Vyx::Puzzle {

void TutorialController::Describe(Type<TutorialController>& type) {
  type.Field("_startWait", &TutorialController::_startWait);
}

void TutorialController::OnStart() {
  _floor = Require<WordPartFloor>();
  _hand = Require<WordPartHand>();
}

void TutorialController::Init(const std::vector<Ref<MovableObject>>& parts) {
  _acceptors = FindAll<WordPartAcceptor>();
  for (const auto& part : parts) {
    part->Reject.Connect(*this, [this](MovableObject& held) { MovableObjectOnReject(held); });
    part->Placed.Connect(*this, [this](MovableObject&) { MovableObjectOnPlaced(); });
    part->Accept.Connect(*this, [this](WordPartAcceptor&) { MovableObjectOnAccept(); });
  }
  // The lambda copies the list, since the caller's reference may be gone when the wait ends.
  _timer = Start(*this, After(_startWait, [this, parts] { _floor->StartHint(parts, _acceptors); }));
}

void TutorialController::Disable() {
  // Without this, a level that ends within _startWait would still get its floor hint afterwards.
  _timer.Cancel();
  _floor->Stop();
  _hand->Stop();
}

void TutorialController::MovableObjectOnReject(const MovableObject& part) const {
  _hand->StartHint(*RightSlot(part, _acceptors));
}

}  // namespace Vyx::Puzzle
