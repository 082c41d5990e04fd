/*
 * Shows the player a move by flying a real part from its creature to its slot and back, with a
 * finger following it. StartHint keeps the lists and starts Repeat, which waits, runs one flight
 * through FingerBang and TutorMove, and waits again. During a flight _movableObject and _creature
 * are set; OnUpdate moves the finger by the first, and Reset uses both to give the part back. Stop
 * may cut this at any wait, so whatever TutorMove changes on the part has to be undone in Reset.
 */
#include "words/creatures/word_part_floor.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"
#include "words/creatures/creature_controller.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_animation/creature_animation_controller.h"

namespace Vyx::Puzzle {

Ref<WordPartAcceptor> RightSlot(const MovableObject& part, const std::vector<Ref<WordPartAcceptor>>& slots) {
  for (const auto& slot : slots) {
    if (slot->Name() == part.Name()) return slot;
  }
  return nullptr;
}

void WordPartFloor::Describe(Type<WordPartFloor>& type) {
  type.Field("_hand", &WordPartFloor::_hand)
      .Field("_waitTime", &WordPartFloor::_waitTime)
      .Field("_lerpFactor", &WordPartFloor::_lerpFactor)
      .Field("_posX", &WordPartFloor::_posX)
      .Field("_timeInSlot", &WordPartFloor::_timeInSlot)
      .Field("_rangeSpeed", &WordPartFloor::_rangeSpeed);
}

void WordPartFloor::OnStart() {
  _finger = Instantiate(*_hand, &GetNode());
  _finger->SetActive(false);
}

void WordPartFloor::OnUpdate() {
  // Each frame covers a fixed share of the gap that is left: with 0.2, a gap of 1 becomes 0.8,
  // then 0.64. The finger so trails the part, and the pace depends on the frame rate.
  if (_movableObject) _finger->SetPosition(Lerp(_finger->Position(), GetArrowPos(), _lerpFactor));
}

// Half the part's width plus _posX: a part 1 wide with -0.2 puts the finger 0.3 to the right of
// the part's position.
Vec3 WordPartFloor::GetArrowPos() const { return _movableObject->GetNode().Position() + Vec3(_deltaPos + _posX, 0, 0); }

void WordPartFloor::StartHint(std::vector<Ref<MovableObject>> parts, std::vector<Ref<WordPartAcceptor>> slots) {
  _movableObjects = std::move(parts);
  _wordPartAcceptors = std::move(slots);
  _tutor = Start(*this, Repeat());
}

Task<> WordPartFloor::Repeat() {
  while (true) {
    co_await Seconds(_waitTime);
    co_await FingerBang();
  }
}

Task<> WordPartFloor::FingerBang() {
  // Takes the first part in list order that still hangs under a creature. If none does, the round
  // ends at once and Repeat simply waits again.
  for (const auto& part : _movableObjects) {
    if (const auto creature = part->GetNode().GetInParents<CreatureController>())
      co_return co_await TutorMove(part, creature);
  }
}

Task<> WordPartFloor::TutorMove(Ref<MovableObject> part, Ref<CreatureController> creature) {
  // The child may take the part meanwhile, and it must not be pulled out of a hand or a slot.
  const auto isGone = [&] { return !part->GetNode().IsInside(creature->Root()); };
  co_await Any(WaitForCreatureAnim(creature->Animation(), "Base Layer.IdleStateMachineLetter", true), Until(isGone));
  // Either wait may have ended the line above, so the test is made again to tell an idle creature
  // from a part that has left it.
  if (isGone()) co_return;

  Node& node = part->GetNode();
  // Both are set before the flight's first wait, because a Stop during it finds the part and its
  // creature only through them.
  _movableObject = part;
  _creature = creature;
  _deltaPos = node.GetInChildren<Collider>()->Bounds().width / 2;
  _finger->SetPosition(node.Position());
  _finger->SetActive(true);
  creature->TutorState();
  node.SetParent(nullptr);
  node.SetRotation(kNoRotation);
  node.SetLocalScale(Vec3(1));
  part->SetMoEnable(false);
  part->ChangeLayer("WordPartsLayer");  // over the parts on the floor, as one in the child's hand

  const Vec3 home = creature->Root().Position();
  co_await Fly(*part, RightSlot(*part, _wordPartAcceptors)->GetNode().Position(), _rangeSpeed, false);
  co_await Seconds(_timeInSlot);
  co_await Fly(*part, home, _rangeSpeed, true);
  Reset();
}

// Up from a creature's paws to above every part that the others hold, and across to the slot only from there; the
// way back is the same, the other way round. So it passes none of those parts.
Task<> WordPartFloor::Fly(const MovableObject& part, Vec3 to, float pace, bool bySpeed) const {
  constexpr float kGap = 0.1f;
  Node& node = part.GetNode();
  const Vec3 from = node.Position();
  const bool up = to.y > from.y;
  // If no other part is held, this stays at the lower end, the turning point falls on that end in
  // x and y, and one leg does the whole way.
  float clear = std::min(from.y, to.y);
  for (const auto& other : _movableObjects) {
    if (other != &part && other->GetNode().GetInParents<CreatureController>())
      clear = std::max(clear, other->Bounds().Max().y + part.Bounds().height / 2 + kGap);
  }
  // Going up from (0, 0) to (4, 5) with clear at 2, the turn is (0, 2). The legs are 2 and 5 long,
  // so a pace of 4 seconds splits into about 1.14 and 2.86, which keeps one speed throughout. The
  // inner min keeps the turn from rising above the higher end.
  const Vec3 turn(up ? from.x : to.x, std::min(clear, std::max(from.y, to.y)), 0);
  const float first = glm::distance(from, turn), whole = first + glm::distance(turn, to);
  const float share = whole > 0 ? first / whole : 0;
  for (const auto& [point, seconds] : {std::pair(turn, pace * share), std::pair(to, pace * (1 - share))}) {
    const Tween flight = TweenMove(node, point, bySpeed ? pace : seconds).With(Ease::Linear);
    co_await (bySpeed ? flight.BySpeed() : flight);
  }
}

void WordPartFloor::Reset() {
  _finger->SetActive(false);
  // Emptying both fields first makes a second call harmless: Stop may come with no flight under
  // way, or after the flight has reset itself.
  const auto part = std::exchange(_movableObject, nullptr);
  const auto creature = std::exchange(_creature, nullptr);
  if (!part || !creature || part->IsDestroyed() || creature->IsDestroyed()) return;
  part->SetMoEnable(true);
  part->ChangeLayer("CreaturesLayer");
  part->GetNode().SetParent(&creature->Root());
  // Comes after SetParent, as zero is meant relative to the creature's root.
  part->GetNode().SetLocalPosition(Vec3(0));
  creature->MoveAfterTutor();
}

void WordPartFloor::Stop() {
  // The loop ends before the part is given back, or it would go on to its next round.
  _tutor.Cancel();
  Reset();
}

}  // namespace Vyx::Puzzle
