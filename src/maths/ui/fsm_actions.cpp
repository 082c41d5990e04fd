/*
 * Lets state machines drive the screen through small steps, each doing one job in Perform. Two
 * shared bases inject the popup controller and the corner's root, and steps with other needs
 * describe their own fields. The popup steps pass through UiController, so what they open lands on
 * its stack. In the other direction, a popup's own machine reports through a step here when the
 * popup counts as shown.
 */
#include "maths/ui/fsm_actions.h"

#include "engine/fsm/state_machine.h"
#include "maths/audio/sound.h"
#include "maths/input/gesture_controller.h"
#include "maths/toolkit/fsm_glue.h"
#include "maths/ui/back_button_root.h"
#include "maths/ui/ui_controller.h"

namespace Vyx::Arithmetic {

namespace {

class UiStep : public FsmStep {
 public:
  static void Describe(Type<UiStep>& type) { type.Inject("UiController", &UiStep::UiController); }

  // The type carries its namespace because the member has the same name and hides it inside the
  // class.
  Ref<Arithmetic::UiController> UiController;
};

// Acts on whichever popup is on top, not just the parental gate, and does nothing while that popup
// does not report itself as shown.
class HideParentPopupFsmAction : public UiStep {
  void Perform() override { UiController->HideCurrentPopup(); }
};

// Releases a star celebration that GameModesPopup has put off until this signal.
class InvokeOnLevelStateEntered : public UiStep {
  void Perform() override { UiController->OnLevelStateEntered.Raise(); }
};

class ShowGameModesPopupFsmAction : public UiStep {
  void Perform() override { UiController->ShowGameModesPopup(); }
};

// Names a popup, and by itself does nothing with it.
class ShowPopupFsmActionMath : public UiStep {
 public:
  static void Describe(Type<ShowPopupFsmActionMath>& type) {
    // This Describe hides the one in UiStep, so Base has to bring the injected UiController back
    // in.
    type.Base<UiStep>().Field("Popup", &ShowPopupFsmActionMath::Popup);
  }

  Ref<Node> Popup;
};

class ShowParentPopupFsmAction : public ShowPopupFsmActionMath {
  void Perform() override { UiController->ShowParentPopup(*Popup); }
};

// Ends in the same placing code as the parental gate: a new copy of Popup is made and pushed on
// the stack.
class ShowSettingsPopupFsmAction : public ShowPopupFsmActionMath {
  void Perform() override { UiController->ShowStandardPopup(*Popup); }
};

class CornerStep : public FsmStep {
 public:
  static void Describe(Type<CornerStep>& type) { type.Inject("BackButtonRoot", &CornerStep::BackButtonRoot); }

  Ref<Arithmetic::BackButtonRoot> BackButtonRoot;
};

class ShowTovalinkaButton : public CornerStep {
  void Perform() override { BackButtonRoot->ShowTovalinkaButton(); }
};

class HideTovalinkaButton : public CornerStep {
 public:
  static void Describe(Type<HideTovalinkaButton>& type) {
    type.Base<CornerStep>().Field("ShowBackButton", &HideTovalinkaButton::ShowBackButton);
  }

  bool ShowBackButton = false;

 private:
  void Perform() override { BackButtonRoot->HideTovalinkaButton(ShowBackButton); }
};

class PlayAudioFsmAction : public FsmStep {
 public:
  static void Describe(Type<PlayAudioFsmAction>& type) {
    type.Field("Sound", &PlayAudioFsmAction::Sound).Main("Sound");
  }

  // The initializer still finds the enum, because a name before :: is looked up among types and
  // namespaces, not data members.
  Arithmetic::Sound Sound = Sound::None;

 private:
  void Perform() override { SoundExtensions::Play(Sound); }
};

class SetGestureControllerActive : public FsmStep {
 public:
  static void Describe(Type<SetGestureControllerActive>& type) {
    type.Inject("GestureController", &SetGestureControllerActive::GestureController)
        .Field("Active", &SetGestureControllerActive::Active)
        .Main("Active");
  }

  // Writes the flag once and does not restore it, so a machine that turns gestures off needs
  // another step to turn them on.
  void SetGecture() const { GestureController->Active = Active; }

  Ref<Arithmetic::GestureController> GestureController;
  bool Active = false;

 private:
  void Perform() override { SetGecture(); }
};

// An FsmPopup's Show merely sends an event, so this step is how its machine sets the shown flag.
// Until it runs with true, HideCurrentPopup passes the popup over.
class SetPopupShownFsmAction : public FsmStep {
 public:
  static void Describe(Type<SetPopupShownFsmAction>& type) {
    type.Field("Shown", &SetPopupShownFsmAction::Shown).Main("Shown");
  }

  bool Shown = true;

 private:
  void Perform() override { Machine().Require<Popup>().SetShown(Shown); }
};

}  // namespace

// The steps sit in an unnamed namespace, so other files reach them through this call. A new step
// must join the list; UiStep and CornerStep stay out as mere bases.
void RegisterUiActions(TypeRegistry& types) {
  types.Add<HideParentPopupFsmAction, HideTovalinkaButton, InvokeOnLevelStateEntered, PlayAudioFsmAction,
            SetGestureControllerActive, SetPopupShownFsmAction, ShowGameModesPopupFsmAction, ShowParentPopupFsmAction,
            ShowPopupFsmActionMath, ShowSettingsPopupFsmAction, ShowTovalinkaButton>();
}

}  // namespace Vyx::Arithmetic
