/*
 * Runs the opening as one coroutine: the logo's animation, the camera's dive to the animals, and
 * the handover to the map's controls. The interface and the gestures are off until HandOver turns
 * them on, and it also gives the back key its atlas meaning. Afterwards the component destroys its
 * own node.
 */
#include "atlas/startup/logo_watchdog.h"

#include "atlas/audio/settings_helper.h"
#include "atlas/language.h"
#include "atlas/map/camera_controller.h"
#include "atlas/map/map_controller.h"
#include "atlas/startup/atlas_back_button.h"
#include "atlas/startup/ui.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/input/back_key.h"
#include "engine/scene/scenes.h"
#include "painting/screens/back_to_tovalinka.h"

namespace Atlas {
namespace {

using EZ = CameraController::EZ;

constexpr float kAtOnce = 100;  // zoom factors
constexpr float kDive = 0.6f;

}  // namespace

void LogoWatchdog::Describe(Type<LogoWatchdog>& type) {
  type.Field("OpeningAnimator", &LogoWatchdog::OpeningAnimator)
      .Field("UICanvas", &LogoWatchdog::UICanvas)
      .Field("Animals", &LogoWatchdog::Animals)
      .Field("GamePanels", &LogoWatchdog::GamePanels)
      .Field("MainLogoObj", &LogoWatchdog::MainLogoObj);
}

// Until the map is handed over, nothing of the atlas answers the back key, which would otherwise close the whole app.
// It leads back to the fairground, as the home button does, which is there from the start.
void LogoWatchdog::OnCreate() {
  Use<BackKey>().Listen(*this, BackRank::Game, [] {
    if (const auto home = FindFirst<Tintwork::BackToTovalinka>()) home->OnClick();
  });
}

Task<> LogoWatchdog::Open() {
  UICanvas->SetEnabled(false);
  if (!MainLogoObj) co_return;
  // The jump to the opening view must not be seen, hence the very high factor; the later zooms use
  // the slow one.
  CameraController::SetZoom(EZ::Opening, kAtOnce);
  MapController::Instance->GestureInputEnable(false);
  SettingsHelper::VolumeFixer();
  OpeningAnimator->Play(IsEnglish() ? "Opening_v2 English" : "Opening_v2");
  co_await Seconds(3);

  CameraController::SetZoom(EZ::AfterOpening, kDive);
  Animals->SetActive(true);
  // The zoom need not land exactly on its goal: a size 0.4 away ends the wait, while one 0.6 away
  // waits another 0.3 seconds.
  while (std::abs(CameraController::Cam->orthographicSize - static_cast<float>(EZ::AfterOpening)) > 0.5f) {
    co_await Seconds(0.3f);
  }
  HandOver();
  // Only after HandOver, which still hides this node.
  Destroy(MainLogoObj);
  // Stays last, since it destroys the node that this coroutine runs on.
  CleanupAfterYourself();
}

void LogoWatchdog::HandOver() {
  MainLogoObj->SetActive(false);
  UICanvas->SetEnabled(true);
  GamePanels->SetActive(true);
  UI::Show(UI::MainUI, true);
  UI::Show(UI::MinigameUI, false);
  UI::Show(UI::BackButtonUI, false);
  MapController::Instance->GestureInputEnable(true);
  CameraController::SetZoom(EZ::Min, kDive);
  // Set before HWEscapeInit, whose action calls through it.
  AtlasBackButton::ReturnToQuov = FindFirst<Tintwork::BackToTovalinka>();
  AtlasBackButton::HWEscapeInit();
}

void LogoWatchdog::CleanupAfterYourself() {
  SetEnabled(false);
  Destroy(GetNode());
}

}  // namespace Atlas
