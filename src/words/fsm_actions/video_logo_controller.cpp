#include "words/fsm_actions/video_logo_controller.h"

#include "engine/core/type.h"
#include "engine/fsm/state_machine.h"
#include "engine/input/back_key.h"
#include "engine/video/video_player.h"
#include "launcher/localization/localization.h"
#include "launcher/shell/tovalinka_shared.h"
#include "maths/toolkit/tovalinka_button.h"
#include "words/word_animation/animation_waits.h"
#include "words/word_animation/prop_controllers.h"

namespace Vyx::Puzzle {

void VideoLogoController::Describe(Type<VideoLogoController>& type) {
  type.Field("_faderHelper", &VideoLogoController::_faderHelper).Field("_startLogo", &VideoLogoController::_startLogo);
}

// The film plays inside the game, so the back key leads to the fairground, as the home button does later, and does not
// close the whole app. Once the menu is on its way, a press waits for it.
void VideoLogoController::OnStart() {
  Use<BackKey>().Listen(*this, BackRank::Game, [this] {
    if (!std::exchange(_over, true)) Require<Toolkit::TovalinkaButton>().LoadTovalinka();
  });
  Tovalinka::TovalinkaShared::Instance().LoaderManager()->HideLoading();  // it would cover the film
  Start(*this, Play());
}

Task<> VideoLogoController::Play() {
  const auto player = GetNode().GetInChildren<VideoPlayer>();
  co_await Any(player->ended, player->failed);
  _faderHelper->FadeIn();
  co_await WaitForFaderComplete(*_faderHelper, "Base Layer.FadeIn");
  if (std::exchange(_over, true)) co_return;
  _startLogo->SetActive(true);
  BroadcastEvent("LoadStart");
}

void VideoLocalization::Describe(Type<VideoLocalization>& type) {
  type.Field("_localizedKey", &VideoLocalization::_localizedKey).Order(-1);
}

void VideoLocalization::OnStart() { Require<VideoPlayer>().file = Tovalinka::Localization::Get(_localizedKey); }

}  // namespace Vyx::Puzzle
