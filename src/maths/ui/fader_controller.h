// The white fader that covers the opening ride, and the start logo.
#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "maths/actors/state_triggers.h"

namespace Vyx::Arithmetic {

class Fader : public Component {
 public:
  virtual Task<> FadeIn() = 0;
  virtual Task<> FadeOut() = 0;

 protected:
  // Runs the action whenever the animator leaves the state with that tag.
  void SubscribeOnStateExit(FaderState stateType, std::function<void()> action) const;
  Signal<>& ExitOf(FaderState stateType) const;
};

class SimpleWhiteFader : public Fader {
 public:
  Task<> FadeIn() override { return Fade("FadeIn", FaderState::FadeIn); }
  Task<> FadeOut() override { return Fade("FadeOut", FaderState::FadeOut); }

 private:
  Task<> Fade(const char* trigger, FaderState state) const;
};

class FaderController : public Component {
 public:
  static void Describe(Type<FaderController>& type);

  Task<> ShowWhiteFader() const { return _whiteFader->FadeIn(); }
  Task<> HideWhiteFader() const { return _whiteFader->FadeOut(); }
  Task<> ShowStartLogo() const { return SetLogoActive(true); }
  Task<> HideStartLogo() const { return SetLogoActive(false); }

 private:
  Task<> SetLogoActive(bool active) const;

  Ref<Fader> _whiteFader;
  Ref<Node> _startPopup;
};

}  // namespace Vyx::Arithmetic
