// The root of the game's screens, kept across its scenes: popups, gates, fades, the in-game buttons and the back key.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "maths/toolkit/parent_popup_baner_shower.h"
#include "words/word_ui/popup.h"

namespace Vyx::Puzzle {

class AlbomController;
class CameraController;
class FaderHelperAnimationController;
class GameUi;
class ParentControlPopup;

class UiController : public SceneObject, public IBannerGateHost {
 public:
  static void Describe(Type<UiController>& type);

  void ShowPopup(const Node& popupTemplate);
  void HideCurrentPopup();
  Ref<Popup> CurrentPopup() const { return _popupsStack.empty() ? nullptr : _popupsStack.back(); }

  // The first two end when the screen is covered.
  Task<> FadeIn();
  Task<> ShowFaderNextLevel();
  void FadeOut();
  void HideFader();

  void ShowGameUi(const Node& faderTemplate, bool showAlbpmButton);
  void ShowAlbomButton() const;
  void HideGameUi();
  void HideGameUiWhenWordComplete() const;

  void ShowParentPopup(const Node& parentPopup) { _parentPopup = Instantiate(parentPopup, _uiRoot.Get()); }
  void HideParentPopup() { Destroy(std::exchange(_parentPopup, nullptr)); }
  ParentControlPopup& ShowParentPopupFromBunner() const;
  Signal<>& OpenBannerGate() override;

  // Forgets this edition's album and first word, and nothing else.
  void ResetPrefs() const;
  void ResetMainCamera() const;

  static inline bool BlockByUi = false;  // touches do not reach the play field
  Ref<Puzzle::CameraController> CameraController;
  Ref<Puzzle::AlbomController> AlbomController;
  bool ActiveMenuButton = false;  // the child has been to the play scene

 protected:
  void OnCreate() override;
  void OnSceneLoaded(const std::string& scene) override;

 private:
  void OnBack() const;

  Ref<Node> _uiRoot;
  Ref<Node> _parentPopupBanner;
  Ref<FaderHelperAnimationController> _faderHelper;
  Ref<Node> _parentPopup;
  std::vector<Ref<Popup>> _popupsStack;
  Ref<GameUi> _gameUi;
  bool _covered = true;  // by the fader, while scenes change
};

}  // namespace Vyx::Puzzle
