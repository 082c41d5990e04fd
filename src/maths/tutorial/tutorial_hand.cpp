#include "maths/tutorial/tutorial_hand.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"

namespace Vyx::Arithmetic {
namespace {

constexpr float kTurnStep = 15;
constexpr float kMostTurn = 90;
constexpr float kEdgeMargin = 0.01f;  // of the view

// How far the hand's picture lies from the middle of the view, or nothing when part of it is cut off by an edge.
std::optional<float> OffCentre(const Node& hand) {
  const Rect bounds = hand.Require<Renderer>().Bounds();
  const Camera& camera = *Camera::Main();
  const float z = hand.Position().z;
  const Vec2 min(camera.WorldToViewport(Vec3(bounds.Min(), z)));
  const Vec2 max(camera.WorldToViewport(Vec3(bounds.Max(), z)));
  const bool inView = glm::all(glm::greaterThanEqual(min, Vec2(kEdgeMargin))) &&
                      glm::all(glm::lessThanEqual(max, Vec2(1 - kEdgeMargin)));
  if (!inView) return std::nullopt;
  return glm::distance((min + max) / 2.f, Vec2(0.5f));
}

// Upright, the hand hangs below its fingertip, so over an object near the bottom edge its cuff would be cut off.
// There it is turned about the fingertip, as little as keeps it whole, and of the two ways the one nearer the middle.
void TurnIntoView(Node& hand) {
  for (float turn = 0; turn <= kMostTurn; turn += kTurnStep) {
    std::optional<float> best;
    float bestTurn = 0;
    for (const float angle : {turn, -turn}) {
      hand.SetLocalAngle(angle);
      const std::optional<float> offCentre = OffCentre(hand);
      if (offCentre && (!best || *offCentre < *best)) {
        best = offCentre;
        bestTurn = angle;
      }
    }
    if (best) return hand.SetLocalAngle(bestTurn);
  }
  hand.SetLocalAngle(0);
}

}  // namespace

void LetGoOf(MovableObject& object, bool fake) {
  object.FakeDrop = fake;
  object.OnEndDrag();
  object.FakeDrop = object.DragByTutor = false;
}

TutorialHand::TutorialHand(const Node& original) : _hand(Instantiate(original)) { HideHand(); }

Task<> TutorialHand::Carry(HandMove move, float speed, bool fake) {
  _held = move.object;
  _held->DragByTutor = true;
  ShowHand(*move.grip);
  _held->OnBeginDrag();
  co_await TweenMove(_held->GetNode(), move.target, speed).BySpeed().With(Ease::Linear);
  Release(fake);
}

void TutorialHand::Release(bool fake) {
  const auto object = std::exchange(_held, nullptr);
  if (!object) return;
  HideHand();
  LetGoOf(*object, fake);
}

void TutorialHand::ShowHand(Node& target) const {
  PlaceOn(*_hand, target);
  TurnIntoView(*_hand);
  _hand->SetActive(true);
}

void TutorialHand::HideHand() const {
  _hand->SetParent(nullptr);
  _hand->SetActive(false);
}

}  // namespace Vyx::Arithmetic
