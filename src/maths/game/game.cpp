/*
 * Drives the game as a chain of tasks. The opening ride hands over to MoveNext, and each Turn
 * builds a level, moves the world, plays the level and starts the next Turn. The chain ends when
 * the builder returns no data, and then needs a new call of MoveNext. The _moving flag tells
 * whether the world is riding, which decides how EndCurrentLevel acts.
 */
#include "maths/game/game.h"

#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "launcher/shell/tovalinka_shared.h"
#include "maths/actors/animal.h"
#include "maths/actors/helper.h"
#include "maths/actors/helper_with_numbers.h"
#include "maths/game/left_scale_slot.h"
#include "maths/game/level_builder.h"
#include "maths/game/level_player.h"
#include "maths/ui/banner_manager.h"
#include "maths/ui/fader_controller.h"
#include "maths/world/moving_back_ground.h"
#include "maths/world/object_pool_manager.h"

namespace Vyx::Arithmetic {
namespace {
constexpr int kAfterTheWorld = 100;  // the fader, the road and the sky must be ready to ride
}  // namespace

void Game::Describe(Type<Game>& type) {
  type.Order(kAfterTheWorld)
      .Inject("MovingBackGround", &Game::MovingBackGround)
      .Inject("LevelBuilder", &Game::LevelBuilder)
      .Inject("LevelPlayer", &Game::LevelPlayer)
      .Inject("FaderController", &Game::FaderController)
      .Inject("ObjectPoolManager", &Game::ObjectPoolManager)
      .Inject("LeftScaleSlot", &Game::LeftScaleSlot);
}

void Game::OnStart() {
  Start(*this, FaderController->ShowWhiteFader());
  InitLevel();
}

void Game::InitLevel() {
  _movings = FindAll<IBackGroundSync>();
  Start(*this, Opening());
}

Task<> Game::Opening() {
  Move();
  co_await MovingBackGround->FakeMove();
  Stop();
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->HideLoading();
  co_await FaderController->HideWhiteFader();
  MoveNext();
}

Task<> Game::Turn() {
  const std::optional<GameData> data = co_await LevelBuilder->BuildLevel();
  if (!data) co_return;  // the difficulty panel goes on, once it has shown the new star
  Move();
  co_await MovingBackGround->Move(data->House);
  // The exchange clears the request, so it drops one level only. Stop is not called on this path,
  // so the world is still moving when the next Turn begins, and the Move there changes nothing.
  if (std::exchange(_skipLevel, false)) {
    GiveBack(*data);
  } else {
    Stop();
    co_await LevelPlayer->Play(*data);
  }
  MoveNext();
}

void Game::GiveBack(const GameData& data) const {
  for (const auto& animal : data.Animals) ObjectPoolManager->BackAnimal(animal->GetNode());
  if (data.Helper) ObjectPoolManager->BackHelper(data.Helper->GetNode());
  if (data.HelperWN) ObjectPoolManager->BackHelperWithNumber(data.HelperWN->GetNode());
  LeftScaleSlot->RemoveHiddenNumbers();
}

void Game::EndCurrentLevel() {
  if (_moving) {
    // The player is not started until the ride is over, so there is nothing to stop yet; Turn
    // reads this flag when the ride ends.
    _skipLevel = true;
  } else {
    LevelPlayer->StopPlayer();
  }
}

void Game::Move() {
  // A second call during a ride returns here, so the moving objects are not told to start twice.
  if (std::exchange(_moving, true)) return;
  for (const auto& moving : _movings) moving->Move();
}

void Game::Stop() {
  _moving = false;
  for (const auto& moving : _movings) moving->Stop();
}

void Game::ShowBanner() { BannerManager::ShowBanner(); }

}  // namespace Vyx::Arithmetic
