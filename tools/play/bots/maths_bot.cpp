/*
 * Solves the scales by dragging animals or cards until the numbers of both slots agree. Solve
 * waits for a level and chooses PutAnimal or PutCard by its kind; both use Put, which looks for an
 * object that Grip finds touchable and drags it to just above the pan. A level can end while the
 * bot is still working, so the state of play is checked again around the waits.
 */
#include "play/bots/maths_bot.h"

#include "engine/fsm/state_machine.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/game/equation.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/level_player.h"
#include "maths/game/right_scale_slot.h"
#include "maths/input/movable_animal.h"
#include "maths/input/movable_number.h"
#include "maths/minigames/concrete_minigame_player.h"
#include "maths/ui/ui_controller.h"

namespace play {
namespace {

using namespace Vyx::Arithmetic;

// Whatever state is not "Level" counts as a popup, including any added later. Needs the game's
// UiController to exist.
bool IsPopupOpen() { return FindFirst<UiController>()->Require<StateMachine>().StateName() != "Level"; }

bool IsPlaying() {
  const auto player = MathsBot::CurrentPlayer();
  return player && player->MinigameState() == MinigameStates::Playing;
}

// A screen point at which a touch takes this object now, and not one in front of it.
std::optional<Vec2> Grip(const MovableObject& object) {
  if (!object.Dragable() || object.DragByTutor || UiController::BlockCastFromUi) return std::nullopt;
  // Two heights are tried, so that an object covered near its foot can still be taken higher up.
  // The collider found must belong to this very object, and no interface may lie over the point.
  for (const float above : {0.2f, 0.9f}) {
    const Vec3 point = object.GetNode().Position() + Vec3(0, above, 0);
    const Vec2 onScreen = Camera::Main()->WorldToScreen(point);
    const auto hit = ColliderAt(point, LayerMask::Of({"Movable"}));
    if (hit && &hit->GetNode() == &object.GetNode() && !IsOverUi(onScreen)) return onScreen;
  }
  return std::nullopt;
}

// Gives up without a move if the level ends first, as it does when the game plays it itself.
template <class Movable, class Test>
void Put(Session& session, std::string_view what, const Node& pan, Test isWanted) {
  std::optional<Vec2> grip;
  session.WaitUntil(what, [&] {
    for (const auto& object : FindAll<Movable>()) {
      // The first grip found is kept; later objects do not replace it.
      if (!grip && isWanted(*object)) grip = Grip(*object);
    }
    // Relies on the order of the enum: the states of an ended level must come after Playing, and
    // those before it keep the wait going.
    return grip || MathsBot::CurrentPlayer()->MinigameState() > MinigameStates::Playing;
  });
  if (grip) session.Drag(*grip, Camera::Main()->WorldToScreen(pan.Position() + Vec3(0, 0.4f, 0)), 0.3f);
  session.Step();
}

// Works the answer out from what a child sees.
int RightCard(const GameData& level) {
  const int animals = level.RightScaleSlot->Number();
  if (level.Minigame == MinigameType::AnimalsNumbers) return animals;
  const bool sum = level.Minigame == MinigameType::AnimalsNumbersSummation;
  // 0 stands for an empty pan. With 3 on it, 5 animals and a summation level, the missing card is
  // SecondOperand(3, 5, true); with an empty pan, a first card is chosen from those on offer.
  if (const int first = level.LeftScaleSlot->Number(); first != 0) return SecondOperand(first, animals, sum);
  std::vector<int> cards;
  cards.reserve(level.Numbers.size());
  // Keeps the order of the level's cards, as the result of FindFirstOperand is used as an index
  // into this list.
  for (const auto& card : level.Numbers) cards.push_back(card->NumberVal());
  const auto first = FindFirstOperand(cards, animals, sum);
  if (!first) throw Failure("no two cards make " + std::to_string(animals));
  return cards[*first];
}

}  // namespace

bool MathsBot::IsRunning() const { return FindFirst<LevelPlayer>() != nullptr; }

// Call it only while the game runs: the LevelPlayer is used without a check.
Ref<MathsBot::Player> MathsBot::CurrentPlayer() {
  return FindFirst<LevelPlayer>()->ConcreteMinigamePlayer->CurrentPlayer();
}

MathsBot::Player& MathsBot::AwaitLevel(Session& session) {
  constexpr int kMostSeconds = 60;
  // A try lasts up to a second, so the back key is pressed about once a second while a popup stays
  // open, and the limit is about a minute.
  for (int seconds = 0; !session.TryWaitUntil([] { return IsPlaying() && !IsPopupOpen(); }, 1); ++seconds) {
    if (seconds == kMostSeconds) throw Failure("no level begins");
    if (IsPopupOpen()) session.Back();
  }
  return *CurrentPlayer();
}

void MathsBot::PutAnimal(Session& session) {
  Put<MovableAnimal>(session, "an animal on the ground", FindFirst<RightScaleSlot>()->GetNode(),
                     [](const auto&) { return true; });
}

void MathsBot::PutCard(Session& session, int value) {
  Put<MovableNumber>(session, "the card " + std::to_string(value), FindFirst<LeftScaleSlot>()->GetNode(),
                     [value](const auto& card) { return card.Value() == value; });
}

void MathsBot::Solve(Session& session, int rounds) {
  constexpr int kMostMoves = 20;
  for (int round = 0; round < rounds; ++round) {
    const GameData level = AwaitLevel(session).Data();
    // Taken before the moves, so that the completion line of an earlier round cannot end the wait
    // below.
    const size_t since = session.Lines().size();
    // With 5 animals and a first card of 3, the pans still differ, so another pass adds the second
    // card. The loop also stops when play ends by itself.
    for (int moves = 0; IsPlaying() && level.LeftScaleSlot->Number() != level.RightScaleSlot->Number(); ++moves) {
      if (moves == kMostMoves) throw Failure("the pans do not balance");
      if (level.Minigame == MinigameType::NumberAnimals) {
        PutAnimal(session);
        continue;
      }
      // Until then, a wrong card may still lie on the pan.
      session.WaitUntil("the cart to open", [&] {
        return !IsPlaying() ||
               std::ranges::any_of(level.HelperWN->HelperSlot().MovableNumbers(), &MovableNumber::Dragable);
      });
      // The wait also returns when play has ended, and then there is no card to put.
      if (IsPlaying()) PutCard(session, RightCard(level));
    }
    session.WaitUntil("the level to end", [&] { return session.Printed("stat Math_NUM_LEVEL_COMPLETED", since); });
  }
}

}  // namespace play
