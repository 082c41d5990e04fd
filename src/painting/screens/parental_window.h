// The gate before the options: it names one of its buttons, which an adult must hold.
#pragma once

#include "engine/core/task.h"
#include "painting/screens/window.h"

namespace Tintwork {

class DelayButton : public Component, public PressHandler, public HoverHandler {
 public:
  static void Describe(Type<DelayButton>& type);

  // The instruction that names this button, with "{n}" for the seconds.
  std::string Name() const;
  void Init(bool isCorrect) { _isCorrect = isCorrect; }
  void CancelHold() { _touchDownSubscription.Cancel(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent&) override { CancelHold(); }

  std::string Key;
  float Delay = 2;
  Signal<> CorrectClick;
  Signal<> ErrorClick;  // a press on a wrong button, and every release

 private:
  bool _isCorrect = false;
  ScopedTask _touchDownSubscription;
};

class ParentalWindow : public Window {
 public:
  static constexpr char Seconds[] = "2";

  static void Describe(Type<ParentalWindow>& type);

  std::vector<Ref<DelayButton>> DelayButtons;  // by default, all below its node
  Signal<bool> Result;                         // true for a passed gate, false whenever it closes

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnOpen() override { CancelHolds(); }
  void OnClose() override;

 private:
  void CancelHolds();

  Ref<Text> _targetText;
};

}  // namespace Tintwork
