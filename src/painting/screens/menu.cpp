/*
 * Sets up the painting game's menu and turns its clicks into scene loads. OnStart stores the
 * config before it initializes the systems, because the audio system takes its mixer template from
 * there. A click has to pass BeginLoading before it reaches the registered Loader.
 */
#include "painting/screens/menu.h"

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"
#include "launcher/shell/tovalinka_shared.h"
#include "painting/model/constants.h"
#include "painting/screens/loader.h"
#include "painting/screens/music.h"
#include "painting/screens/stats.h"
#include "painting/screens/window_controller.h"

namespace Tintwork {

namespace {

struct Level {
  const char* scene;
  StatLevels stat;
};

// The position is the number that OnLevelClick takes, so 2 opens StarBear. Reordering the rows
// changes what each number opens.
constexpr std::array<Level, 4> kLevels{{{SceneNameConstants::ChickenAndDragon, StatLevels::ChickenDragon},
                                        {SceneNameConstants::FoxFlowers, StatLevels::FoxFlower},
                                        {SceneNameConstants::StarBear, StatLevels::StarBear},
                                        {SceneNameConstants::TuchkaNewYear, StatLevels::TuchaNewYear}}};

}  // namespace

void Menu::Describe(Type<Menu>& type) {
  type.Field("_systemMessageWindow", &Menu::_systemMessageWindow)
      .Field("ConfigAsset", &Menu::ConfigAsset)
      .Method("OnLevelClick", &Menu::OnLevelClick)
      .Method("OnFreePaintingClick", &Menu::OnFreePaintingClick);
}

std::shared_ptr<Systems> Menu::CreateSystems(Pools& pools) {
  auto systems = std::make_shared<Systems>("Menu");
  // The order matters: the music system uses the mixer that the audio system makes.
  systems->Add<AudioInitializeSystem>(pools).Add<StartMenuMusicSystem>(pools);
  return systems;
}

void Menu::OnStart() {
  WindowController::SetMessageWindow(_systemMessageWindow);
  Pools& pools = Pools::sharedInstance();
  pools.storage.Replace<ConfigComponent>(ConfigAsset);
  // The set is not kept, as these systems do their work in Initialize.
  CreateSystems(pools)->Initialize();
}

bool Menu::BeginLoading() {
  // The flag is set only once a loader is registered, so a click that comes too early does not use
  // up the one that counts.
  if (Loader::Registered()) return !std::exchange(_loading, true);
  LogError("No loader");
  return false;
}

void Menu::OnLevelClick(int level) {
  if (!BeginLoading() || level < 0 || level >= std::ssize(kLevels)) return;
  Tovalinka::StatSender::SendEvent(PainStatsFactory::CreateLevelStartEvent(kLevels[level].stat));
  Loader::Registered()->LoadScene(kLevels[level].scene);
}

void Menu::OnFreePaintingClick() {
  if (BeginLoading()) Loader::Registered()->LoadScene(SceneNameConstants::FreePainting);
}

void InitPools::OnCreate() {
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->HideLoading();
  // The result is dropped; the call is made so that the pools exist from here on.
  Pools::sharedInstance();
}

}  // namespace Tintwork
