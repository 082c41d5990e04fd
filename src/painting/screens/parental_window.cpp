/*
 * Picks one button at random when the window is enabled, names it in the text and waits for it to
 * be held. A press on that button starts a timer that raises CorrectClick after Delay, and lifting
 * or leaving cancels it. ErrorClick closes the window, and closing raises Result with false.
 */
#include "painting/screens/parental_window.h"

#include "engine/core/random.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "launcher/localization/localization.h"

namespace Tintwork {

void DelayButton::Describe(Type<DelayButton>& type) {
  type.Field("Key", &DelayButton::Key).Field("Delay", &DelayButton::Delay).Main("Key");
}

std::string DelayButton::Name() const { return Tovalinka::Localization::Get(Key); }

void DelayButton::OnPointerDown(const PointerEvent&) {
  if (!_isCorrect) return ErrorClick.Raise();
  _touchDownSubscription = Start(*this, After(Delay, [this] { CorrectClick.Raise(); }));
}

void DelayButton::OnPointerUp(const PointerEvent&) {
  // Cancelled before ErrorClick is raised, so a hold that was too short cannot pass the gate
  // later.
  CancelHold();
  ErrorClick.Raise();
}

void ParentalWindow::Describe(Type<ParentalWindow>& type) {
  type.Base<Window>()
      .Field("DelayButtons", &ParentalWindow::DelayButtons)
      .Field("_targetText", &ParentalWindow::_targetText);
}

void ParentalWindow::OnAwake() {
  if (DelayButtons.empty()) DelayButtons = GetNode().GetAllInChildren<DelayButton>(true);
  for (const auto& button : DelayButtons) {
    button->CorrectClick.Connect(*this, [this] { Result.Raise(true); });
    button->ErrorClick.Connect(*this, [this] { Close(); });
  }
}

void ParentalWindow::OnEnable() {
  const auto& correct = DelayButtons.at(RandomRange(0, static_cast<int>(DelayButtons.size())));
  for (const auto& button : DelayButtons) button->Init(button == correct);
  // The number comes from Seconds, not from the button's Delay, so change the two together.
  _targetText->text = fmt::format(fmt::runtime(correct->Name()), fmt::arg("n", Seconds));
}

void ParentalWindow::OnClose() {
  // Stops running timers first, so that no true can follow this false from a hold still in
  // progress.
  CancelHolds();
  Result.Raise(false);
}

void ParentalWindow::CancelHolds() {
  for (const auto& button : DelayButtons) button->CancelHold();
}

}  // namespace Tintwork
