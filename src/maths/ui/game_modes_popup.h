// The difficulty panel. It slides in from the screen's edge, by its tab or to celebrate a newly reached star.
#pragma once

#include <vector>

#include "engine/core/task.h"
#include "maths/ui/game_mode_button.h"
#include "maths/ui/play_modes_button.h"

namespace Vyx::Arithmetic {

class GameModesPopup : public Popup {
 public:
  static void Describe(Type<GameModesPopup>& type);

  void Show() override;
  void Hide() override;
  void SetShown(bool shown) override;
  bool IsAtShownPos() const;

  void SetDifficulty(int difficulty);
  // Celebrates the present difficulty, once no other popup is open, and then lets the level cycle go on.
  void ActivateNewStarOrPostpone();
  void OnLevelStateEntered();

  // Brings the tab into view.
  void ShowBaloon() { Slide(_hiddenY, 0.1f); }
  Tween TweenerShow() { return Slide(_shownY, _showDuration); }
  Tween TweenerHide() { return Slide(_hiddenY, _hideDuration); }
  Ref<Arithmetic::PlayModesButton> PlayModesButton() const { return _playModesButton; }

  Ref<Arithmetic::UiController> UiController;

 protected:
  void OnStart() override;

 private:
  // Takes over from a slide that is under way, whose completion then never comes.
  Tween Slide(float y, float seconds);
  void LeaveStack() const;
  void ReportClosed();
  Task<> Celebrate();

  Ref<Arithmetic::PlayModesButton> _playModesButton;
  std::vector<Ref<GameModeButton>> _buttons;
  Ref<Node> _fader;
  Ref<Node> _disablingFader;
  float _hiddenY = 0;
  float _shownY = 0;
  float _showDuration = 0.3f;
  float _hideDuration = 0.3f;
  int _difficulty = -1;
};

}  // namespace Vyx::Arithmetic
