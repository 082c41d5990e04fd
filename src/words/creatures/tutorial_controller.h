// Starts a level's two hints, which sit on its own node, and stops them when the word is complete.
#pragma once

#include "words/creatures/word_part_floor.h"
#include "words/creatures/word_part_hand.h"

namespace Vyx::Puzzle {

class TutorialController : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<TutorialController>& type);

  void Init(const std::vector<Ref<MovableObject>>& parts);
  void Disable();
  // A word picked in the album ends a level that was never completed.
  void OnRestart() override { Disable(); }

 protected:
  void OnStart() override;

 private:
  void MovableObjectOnReject(const MovableObject& part) const;
  void MovableObjectOnPlaced() const { _hand->Stop(); }
  void MovableObjectOnAccept() const { _hand->Stop(); }

  float _startWait = 0;
  Ref<WordPartFloor> _floor;
  Ref<WordPartHand> _hand;
  ScopedTask _timer;
  std::vector<Ref<WordPartAcceptor>> _acceptors;
};

}  // namespace Vyx::Puzzle
