// The hint that shows the task: every so often a finger takes a part from a creature to its slot, and back.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "words/play_field/movable_object.h"
#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {

class CreatureController;

// The first slot that is named like the part.
Ref<WordPartAcceptor> RightSlot(const MovableObject& part, const std::vector<Ref<WordPartAcceptor>>& slots);

class WordPartFloor : public SceneObject, public IRestartable {
 public:
  static void Describe(Type<WordPartFloor>& type);

  void StartHint(std::vector<Ref<MovableObject>> parts, std::vector<Ref<WordPartAcceptor>> slots);
  // A part in flight goes back to its creature.
  void Stop();
  void Disable() { Stop(); }
  void OnRestart() override { Stop(); }
  // The part in flight, if one is.
  Ref<MovableObject> Shown() const { return _movableObject; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Task<> Repeat();
  Task<> FingerBang();
  Task<> TutorMove(Ref<MovableObject> part, Ref<CreatureController> creature);
  // In `pace` seconds, or at `pace` units a second.
  Task<> Fly(const MovableObject& part, Vec3 to, float pace, bool bySpeed) const;
  void Reset();
  Vec3 GetArrowPos() const;

  Ref<Node> _hand;  // the finger's template
  float _waitTime = 0;
  float _lerpFactor = 0.2f;
  float _posX = -0.2f;
  float _timeInSlot = 2;
  float _rangeSpeed = 4;  // both the seconds of the flight there, and the speed of the flight back
  float _deltaPos = 0;
  Ref<Node> _finger;
  Ref<MovableObject> _movableObject;  // these two only while a part is in flight
  Ref<CreatureController> _creature;
  ScopedTask _tutor;
  std::vector<Ref<MovableObject>> _movableObjects;
  std::vector<Ref<WordPartAcceptor>> _wordPartAcceptors;
};

}  // namespace Vyx::Puzzle
