// What the activities share: the way in, the panel of answers, and the way out.
#include "atlas/minigames/minigames.h"

#include "atlas/audio/audio_manager.h"
#include "atlas/audio/music_toogle_atlas.h"
#include "atlas/map/animal_tracker.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/ui.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace Atlas {
namespace {

// Long enough for the view to draw back out of catching range.
constexpr float kExitSeconds = 1.5f;

}  // namespace

void Minigames::Describe(Type<Minigames>& type) {
  type.Field("JunkFood", &Minigames::JunkFood)
      .Field("WrongFootsteps", &Minigames::WrongFootsteps)
      .Field("ConfettiAnimator", &Minigames::ConfettiAnimator)
      .Field("AnswerOrig", &Minigames::AnswerOrig)
      .Field("AnswerContainer", &Minigames::AnswerContainer)
      .Field("GalleryScroll", &Minigames::GalleryScroll)
      .Field("InputBlocker", &Minigames::InputBlocker)
      .Field("WaterEnv", &Minigames::WaterEnv)
      .Field("PhotoslideAnimator", &Minigames::PhotoslideAnimator)
      .Field("PhotoGlow", &Minigames::PhotoGlow)
      .Field("PhotoCameraObject", &Minigames::PhotoCameraObject)
      .Field("PhotoFlash", &Minigames::PhotoFlash)
      .Field("PhotoResult", &Minigames::PhotoResult)
      .Field("PhotoPrompt", &Minigames::PhotoPrompt)
      .Field("PromptPicture", &Minigames::PromptPicture)
      .Field("PhotoShade", &Minigames::PhotoShade)
      .Method("BackButtonWrapper", &Minigames::BackButtonWrapper)
      .Method("Food", &Minigames::Food)
      .Method("Steps", &Minigames::Steps)
      .Method("GalleryPreview", &Minigames::GalleryPreview)
      .Method("CloseGalleryWrapper", &Minigames::CloseGalleryWrapper)
      .Method("PhotoCameraWrapper", &Minigames::PhotoCameraWrapper)
      .Method("PhotoHelper", &Minigames::PhotoHelper)
      .Method("PressShoot", &Minigames::PressShoot);
}

void Minigames::OnCreate() {
  Instance = this;
  SetCurrent(EGame::None);
}

void Minigames::SetCurrent(EGame state) {
  Current = state;
  Log(LogLevel::Info, EnumName(state));
}

void Minigames::ShutUp() {
  MusicToogleAtlas::Instance->StopPlayback(false);
  AudioManager::StopPlay();
}

void Minigames::BlockInput(float seconds) {
  InputBlocker->SetActive(true);
  Start(*this, After(seconds, [this] { InputBlocker->SetActive(false); }));
}

bool Minigames::SwitchTo(EGame game, int answerCount) {
  if (Current == game) return false;
  _exitAfterWin.Cancel();
  _puttingAway.Cancel();
  AnswerCleanup();
  SetCurrent(game);
  Populate(answerCount);
  return true;
}

void Minigames::EnterMinigame() {
  BackKeyExits();
  MapController::Instance->GestureInputEnable(false);
  UI::Show(UI::BackButtonUI, true);
  UI::TryPlayFX("ui", "MinigameStart");
  BlockInput(2);
  ShowAnswersPanel(true);
}

void Minigames::BackKeyExits() {
  AtlasBackButton::HWEscapeInit();
  AtlasBackButton::HWEscapePush([this] { ExitGames(true); });
}

void Minigames::Populate(int count) {
  for (int i = 0; i < count; ++i) {
    Answers[i] = Instantiate(*AnswerOrig, AnswerOrig->Parent());
    Answers[i]->name = ANSWERPREFIX + std::to_string(i);
    Answers[i]->SetActive(true);
  }
}

void Minigames::AnswerCleanup() {
  _loadingPhotos.Cancel();
  for (const Ref<Node>& answer : Answers) Destroy(answer);
  Answers = {};
  GalleryPhotos = {};
}

void Minigames::ShowAnswersPanel(bool show) {
  // A tray that has left already would jump back up to leave again.
  if (!show && !_trayUp) return;
  _trayUp = show;
  AnswerContainer->Require<Animator>().Play(show ? "QuizAppear" : "QuizDisAppear", 0, 0);
}

void Minigames::GetAnswerAction(int x) {
  // The answers that leave with the tray take no more picks: after a win the animal would shake its head at the
  // child in the middle of its joy.
  if (!_trayUp) return;
  if (Current == EGame::GalleryThumb) {
    OpenPicture(x);
  } else if (Current == EGame::Steps) {
    Judge(x, x == 0 ? "yes" : "no", x == 0);
  } else if (Current == EGame::Food) {
    const bool right = x < std::ssize(Animal::ActiveVal->Food);
    Judge(x, right ? "yes eat" : "no", right && --FoodCounter == 0);
  }
}

void Minigames::ExitGames(bool withZoom) {
  if (IsSafari()) {
    LeaveSafari();
  } else if (!IsIdle() && Current != EGame::GalleryOne) {
    _exitAfterWin.Cancel();
    UI::Show(UI::MinigameUI, false);
    ReturnToMap();
    AnimalTracker::BackKeyZoomsOut();
  }
  if (withZoom) CameraController::SetZoom(CameraController::EZ::Mid);
}

void Minigames::ReturnToMap() {
  // The animal is let go only once the view has drawn back; its name goes with the activity, not after it.
  if (AnimalTracker::CatchedAnimal) AnimalTracker::CatchedAnimal->ShowRibbon(false);
  MapController::PrimaryTargetSet = true;
  MapController::Instance->GestureInputEnable(false);
  MapController::Instance->GestureInputEnable(true, kExitSeconds);
  UI::Show(UI::BackButtonUI, false);
  _puttingAway = Start(*this, PutAwayAnswers());
  TimedLaunchRoutine = Start(*this, After(kExitSeconds, [] { SetCurrent(EGame::None); }));
}

// The answers leave with the tray, and the map's buttons come back as it goes out of sight: neither an empty tray nor
// one under the map's buttons is left over the map.
Task<> Minigames::PutAwayAnswers() {
  ShowAnswersPanel(false);
  co_await Until([this] { return AnswerContainer->Require<Animator>().CurrentState().IsName("Away"); });
  AnswerCleanup();
  UI::Show(UI::MainUI, true);
}

}  // namespace Atlas
