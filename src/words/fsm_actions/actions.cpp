/*
 * Small steps that pass the state machine's progress on to the UI, the camera, the sounds and the
 * restarter. Most do their work in Perform and don't call Finish themselves; those that override
 * OnEnter decide their own end, at once, after a fade or not at all. Steps on the UI share the
 * injected controller of UiStep. Touch blocking is one static flag, UiController::BlockByUi, which
 * outlives the step that sets it.
 */
#include "words/fsm_actions/actions.h"

#include "engine/animation/play_animation.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "launcher/shell/tovalinka_shared.h"
#include "maths/toolkit/fsm_glue.h"
#include "words/level_flow/objec_restarter.h"
#include "words/play_field/camera_controller.h"
#include "words/play_field/gesture_controller.h"
#include "words/word_animation/menu_animation_controller.h"
#include "words/word_animation/sound.h"
#include "words/word_ui/ui_controller.h"

namespace Vyx::Puzzle {
namespace {

// Used before a level or the menu sets up the camera, since a tween still running on its node
// would go on moving it afterwards.
void StopCameraTweens() { KillTweens(Camera::Main()->GetNode()); }

class UiStep : public FsmStep {
 public:
  static void Describe(Type<UiStep>& type) { type.Inject("UiController", &UiStep::UiController); }

  // The member has the same name as its class and hides it in this scope, so the type is written
  // with its namespace.
  Ref<Puzzle::UiController> UiController;

 protected:
  // Holds the machine in this state until the fade is over, so that what comes next starts behind
  // a finished fader. The task is taken by value and so lives in this coroutine's frame while it
  // is awaited.
  Task<> FinishAfter(Task<> fade) {
    co_await fade;
    Finish();
  }
};

// Adds nothing to FsmStep, but is a type of its own so that it can be registered.
class StateSenderFsmAction : public FsmStep {};

// The flag stays set after this state is left. EnableTouchFsmAction, ShowGameUiFsmAction or the
// start of a level's cut scene clears it.
class AlbomGameStateFsmAction : public FsmStep {
  void Perform() override { UiController::BlockByUi = true; }
};

class EnableTouchFsmAction : public FsmStep {
  void Perform() override { UiController::BlockByUi = false; }
};

class LoadPuzzleFsmAction : public FsmStep {
  void Perform() override { StopCameraTweens(); }
};

class ShowBannerFsmAction : public FsmStep {
  void Perform() override { ParentPopupBanerShower::ShowBanner(); }
};

// The button is off just as long as the state lasts. The controller is looked up anew on entry and
// on exit, so it has to be in the scene both times.
class ShowAlbomInMenuFsmAction : public FsmStep {
  void Perform() override { FindFirst<MenuAnimationController>()->SetButtonDisable(); }
  void OnExit() override { FindFirst<MenuAnimationController>()->SetButtonEnable(); }
};

class NewLevelFsmAction : public FsmStep {
 public:
  static void Describe(Type<NewLevelFsmAction>& type) {
    type.Inject("ObjexRestarter", &NewLevelFsmAction::ObjexRestarter);
  }

  Ref<ObjecRestarter> ObjexRestarter;

 private:
  void Perform() override {
    // Goes before the restart, so that no old tween moves the camera once the restarted objects
    // have been set up.
    StopCameraTweens();
    ObjexRestarter->RestartObjects();
  }
};

class ResetCameraFsmAction : public FsmStep {
 public:
  static void Describe(Type<ResetCameraFsmAction>& type) {
    type.Inject("CameraController", &ResetCameraFsmAction::CameraController);
  }

  Ref<Puzzle::CameraController> CameraController;

 private:
  // Calls the camera's restart handler directly, which resets it without a restart of the other
  // objects.
  void Perform() override { CameraController->OnRestart(); }
};

class ResetGestureControllerFsmAction : public FsmStep {
 public:
  static void Describe(Type<ResetGestureControllerFsmAction>& type) {
    type.Inject("GestureController", &ResetGestureControllerFsmAction::GestureController);
  }

  Ref<Puzzle::GestureController> GestureController;

 private:
  void Perform() override { GestureController->ResetObject(); }
};

// Overrides OnEnter and not Perform, because the step ends with the fade and not with the call.
class FadeInFsmAction : public UiStep {
  void OnEnter() override { Start(*this, FinishAfter(UiController->FadeIn())); }
};

class ShowFaderFsmAction : public UiStep {
  void OnEnter() override { Start(*this, FinishAfter(UiController->ShowFaderNextLevel())); }
};

// Unlike the fade in, this one doesn't wait for the fader: the launcher's loading screen is hidden
// in the same call.
class FadeOutFsmAction : public UiStep {
  void Perform() override {
    UiController->FadeOut();
    Tovalinka::TovalinkaShared::Instance().LoaderManager()->HideLoading();
  }
};

class HideFaderFsmAction : public UiStep {
  void Perform() override { UiController->HideFader(); }
};

class HideGameUiFsmAction : public UiStep {
  void Perform() override { UiController->HideGameUi(); }
};

class HideParentpopupFsmAction : public UiStep {
  void Perform() override { UiController->HideParentPopup(); }
};

class ResetPrefsFsmAction : public UiStep {
  void Perform() override { UiController->ResetPrefs(); }
};

class SetMenuSettingsFsmAction : public UiStep {
  void Perform() override {
    // The tweens have to end first, or they would pull the camera away from where the reset puts
    // it.
    StopCameraTweens();
    UiController->ResetMainCamera();
  }
};

class PlayAuidioFsmAction : public UiStep {
 public:
  static void Describe(Type<PlayAuidioFsmAction>& type) {
    // This Describe hides the one inherited from UiStep, so Base brings the inherited binding in.
    // A step with fields of its own that left it out would have no UiController injected.
    type.Base<UiStep>().Field("Sound", &PlayAuidioFsmAction::Sound);
  }

  Puzzle::Sound Sound = Sound::None;

 private:
  void Perform() override { SoundExtensions::Play(Sound, UiController->GetNode()); }
};

class ShowGameUiFsmAction : public UiStep {
 public:
  static void Describe(Type<ShowGameUiFsmAction>& type) {
    type.Base<UiStep>()
        .Field("GameUi", &ShowGameUiFsmAction::GameUi)
        .Field("ActiveAlbomButton", &ShowGameUiFsmAction::ActiveAlbomButton);
  }

  Ref<Node> GameUi;
  bool ActiveAlbomButton = false;

 private:
  void Perform() override {
    // Before "::" the compiler looks only for types and namespaces, so this names the class and
    // its static flag, while the next line uses the injected member. Clearing the flag here lets
    // the game UI take touches even if no EnableTouchFsmAction ran before.
    UiController::BlockByUi = false;
    UiController->ShowGameUi(*GameUi, ActiveAlbomButton);
  }
};

// Never finishes: the gate's events move the machine on.
class ShowParentPopupFsmAction : public UiStep {
 public:
  static void Describe(Type<ShowParentPopupFsmAction>& type) {
    type.Base<UiStep>().Field("parentPopup", &ShowParentPopupFsmAction::parentPopup);
  }

  void OnEnter() override { UiController->ShowParentPopup(*parentPopup); }

  Ref<Node> parentPopup;
};

class HideCurrentPopupFsmAction : public UiStep {
 public:
  static void Describe(Type<HideCurrentPopupFsmAction>& type) {
    type.Base<UiStep>().Field("AudioEffects", &HideCurrentPopupFsmAction::AudioEffects);
  }

  bool AudioEffects = false;

 private:
  void Perform() override {
    // AudioEffects is off by default, so a popup closes silently unless content asks for the
    // sound.
    if (AudioEffects) SoundExtensions::Play(Sound::WindowDisappear, UiController->GetNode());
    UiController->HideCurrentPopup();
  }
};

class ShowPopupFsmAction : public UiStep {
 public:
  static void Describe(Type<ShowPopupFsmAction>& type) {
    type.Base<UiStep>()
        .Field("Popup", &ShowPopupFsmAction::Popup)
        .Field("AudioEffects", &ShowPopupFsmAction::AudioEffects);
  }

  Ref<Node> Popup;
  bool AudioEffects = false;

 private:
  void Perform() override {
    if (AudioEffects) SoundExtensions::Play(Sound::WindowAppear, UiController->GetNode());
    UiController->ShowPopup(*Popup);
  }
};

// Does not wait for the animation's end.
class CameraFaderAnimation : public PlayAnimation {
  void OnEnter() override {
    // The base call starts the animation, so it has to come before Finish, which lets the machine
    // go on while the animation plays.
    PlayAnimation::OnEnter();
    Finish();
  }
};

}  // namespace

// The steps are local to this source, so this list is their only way out: a new step that is not
// added here stays unknown to the registry.
void RegisterActions(TypeRegistry& types) {
  types.Add<AlbomGameStateFsmAction, CameraFaderAnimation, EnableTouchFsmAction, FadeInFsmAction, FadeOutFsmAction,
            HideCurrentPopupFsmAction, HideFaderFsmAction, HideGameUiFsmAction, HideParentpopupFsmAction,
            LoadPuzzleFsmAction, NewLevelFsmAction, PlayAuidioFsmAction, ResetCameraFsmAction,
            ResetGestureControllerFsmAction, ResetPrefsFsmAction, SetMenuSettingsFsmAction, ShowAlbomInMenuFsmAction,
            ShowBannerFsmAction, ShowFaderFsmAction, ShowGameUiFsmAction, ShowParentPopupFsmAction, ShowPopupFsmAction,
            StateSenderFsmAction>();
}

}  // namespace Vyx::Puzzle
