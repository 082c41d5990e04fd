// The auto-play: a button, offered to a child who is stuck, after which the hand finishes the level.
#pragma once

#include "maths/tutorial/tutorial_hand.h"

namespace Vyx::Arithmetic {

class AnimatedButton;

struct PlayerHelperSetings {
  static void Describe(Type<PlayerHelperSetings>& type);

  float Speed = 1;      // world units a second
  float StartTime = 0;  // seconds before the button is offered
};

class PlayerHelper : public Object {
 public:
  PlayerHelper(TutorialHand& hand, std::function<void()> pauseTutor, AnimatedButton& nextButton,
               PlayerHelperSetings setings);

  // Offers the button in due time.
  void Prepare(MoveFinder moves, float pauseBetweenMoves);
  void OnNextButton();
  void StartHelperIfPostponed();
  // Forgets everything about the level.
  void StopPlayerHelper();

  bool Blocked = false;  // the scale is being checked, so the auto-play must wait

 private:
  void StartHelper();
  Task<> PlayLevel();

  TutorialHand& _hand;
  std::function<void()> _pauseTutor;
  Ref<Node> _buttonObject;
  PlayerHelperSetings _setings;
  MoveFinder _moves;
  float _pauseBetweenMoves = 0;
  bool _postponed = false;
  ScopedTask _offering;
  ScopedTask _playing;
};

}  // namespace Vyx::Arithmetic
