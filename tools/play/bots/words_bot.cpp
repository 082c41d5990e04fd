/*
 * Solves the word puzzle by dragging each loose part to a free slot of the same name. Solve has
 * EnterLevel get past the menus until NextMove finds such a pair, then Put presses, slides and
 * lifts finger 0. The bot stores nothing between moves: the scene is searched afresh, so a drop
 * that failed is simply tried again.
 */
#include "play/bots/words_bot.h"

#include "engine/fsm/state_machine.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "words/fsm_actions/video_logo_controller.h"
#include "words/play_field/object_manipulator.h"
#include "words/word_model/word_part_acceptor.h"
#include "words/word_ui/ui_controller.h"

namespace play {
namespace {

using namespace Vyx::Puzzle;
using Part = WordsBot::Part;

std::string Screen() {
  const auto ui = FindFirst<UiController>();
  return ui ? ui->Require<StateMachine>().StateName() : "";
}

// A screen point at which a touch takes this part, and not one in front of it.
std::optional<Vec2> Grip(const Part& part) {
  // Offsets are in world units, the centre first, so a partly covered part can still be taken near
  // a corner: one at (3, 2) is tried there, then at (2.3, 2.4), (3.7, 2.4), (2.3, 1.1) and (3.7,
  // 1.1).
  for (const Vec2 offset : {Vec2(0), Vec2(-0.7f, 0.4f), Vec2(0.7f, 0.4f), Vec2(-0.7f, -0.9f), Vec2(0.7f, -0.9f)}) {
    const Vec3 point = part->GetNode().Position() + Vec3(offset, 0);
    const Vec2 onScreen = Camera::Main()->WorldToScreen(point);
    const auto hit = ColliderAt(point, LayerMask::Of({"Movable"}));
    if (hit && hit->Get<MovableObject>() == part && !IsOverUi(onScreen)) return onScreen;
  }
  return std::nullopt;
}

// A part that can be taken now, with the free slot that it belongs in.
std::pair<Part, WordsBot::Slot> NextMove() {
  if (Screen() != "Game" || UiController::BlockByUi) return {};
  for (const auto& part : FindAll<MovableObject>()) {
    for (const auto& slot : FindAll<WordPartAcceptor>()) {
      if (slot->Name() == part->Name() && !slot->AttachedMovableObject && Grip(part)) return {part, slot};
    }
  }
  return {};
}

bool IsComplete(const std::vector<WordsBot::Slot>& slots) {
  return std::ranges::all_of(slots, [](const auto& slot) { return slot->CorrectPart; });
}

}  // namespace

bool WordsBot::IsRunning() const { return FindFirst<UiController>() || FindFirst<VideoLogoController>(); }

void WordsBot::AwaitReady(Session& session) { session.WaitForNode("MenuButtons/Play"); }

void WordsBot::EnterLevel(Session& session) {
  constexpr int kMostMoves = 60;
  // Each turn waits up to a second of virtual time and then acts once on the screen it finds;
  // after 60 such turns the next failed wait throws.
  for (int moves = 0; !session.TryWaitUntil([] { return NextMove().first != nullptr; }, 1); ++moves) {
    if (moves == kMostMoves) throw Failure("no part of the word can be taken, on the screen " + Screen());
    const std::string screen = Screen();
    if (screen.starts_with("Gate") || screen.ends_with("Album")) session.Back();
    if (const auto button = FindNode("MenuButtons/Play"); button && screen == "Menu")
      session.Tap(ScreenCenterOf(*button));
  }
}

void WordsBot::PickUp(Session& session, const Part& part) {
  session.WaitUntil("the part " + part->Name(), [&] { return Grip(part).has_value(); });
  session.Press(Grip(part).value_or(Vec2(0)));
}

void WordsBot::CarryTo(Session& session, Vec3 place) {
  // The carried part sits _yDelta above the finger: with a delta of 1 and a place at height 5, the
  // finger stops at height 4.
  session.Slide(Camera::Main()->WorldToScreen(place - Vec3(0, ObjectManipulator::_yDelta, 0)), 0.4f);
}

void WordsBot::Put(Session& session, const Part& part, const Slot& slot) {
  PickUp(session, part);
  CarryTo(session, slot->GetNode().Position());
  session.Release();
}

void WordsBot::Solve(Session& session, int rounds) {
  constexpr int kMostMoves = 20;
  for (int round = 0; round < rounds; ++round) {
    EnterLevel(session);
    // EnterLevel has just found a free slot and no frame has run since, so front() below has an
    // element.
    const auto slots = FindAll<WordPartAcceptor>();
    for (int moves = 0; !IsComplete(slots); ++moves) {
      if (moves == kMostMoves) throw Failure("the word does not come together");
      EnterLevel(session);
      const auto [part, slot] = NextMove();
      Put(session, part, slot);
    }
    session.WaitUntil("the next word", [&] { return !slots.front(); });
  }
}

}  // namespace play
