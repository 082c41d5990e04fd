// The root of the screen: places popups, keeps them on a stack, and answers the back key.
#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "maths/toolkit/parent_popup_baner_shower.h"
#include "maths/toolkit/tovalinka_button.h"
#include "maths/ui/animated_button.h"
#include "maths/ui/popup.h"

namespace Vyx::Arithmetic {

class GameModesPopup;
class MusicController;
class ParentControlPopup;

class UiController : public SceneObject, public IBannerGateHost {
 public:
  // While set, touches select and move nothing in the level.
  static inline bool BlockCastFromUi = false;

  static void Describe(Type<UiController>& type);

  // The newest is last. Destroyed popups are dropped from the top first; those further down stay, as empty entries.
  std::vector<Ref<Popup>>& PopupStack();
  Ref<AnimatedButton> NexnButton() const { return _nextButton; }

  void ShowParentPopup(const Node& popup) { Place(popup); }
  void ShowStandardPopup(const Node& popup) { Place(popup); }
  void ShowGameModesPopup();
  ParentControlPopup& ShowParentPopupFromBunner();
  // It is not stacked, so the back key does not close it.
  void ShowPermissionPopup(const Node& popup) const;
  void HideCurrentPopup();
  void HideGameModesPopup();
  void HideParentPopupAndShowSettings();
  Signal<>& OpenBannerGate() override;

  Ref<Arithmetic::MusicController> MusicController;
  Ref<Toolkit::TovalinkaButton> TovalinkaButton;
  Signal<> OnLevelStateEntered;

 protected:
  void OnCreate() override;

 private:
  Ref<Popup> Top();
  Node& Place(const Node& popup);
  void Push(Popup& popup);
  void OnBack();

  Ref<AnimatedButton> _nextButton;
  Ref<Node> _uiRoot;
  Ref<GameModesPopup> _gameModesPopup;
  Ref<Node> _parentPopup;
  std::vector<Ref<Popup>> _popupStack;
};

}  // namespace Vyx::Arithmetic
