/*
 * Named click methods are registered here so that the scene can bind buttons to them, and a label
 * fills in its own text when it starts.
 */
#include "maths/ui/widgets.h"

#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "launcher/shell/stat_sender.h"
#include "maths/audio/sound.h"
#include "maths/toolkit/version_label.h"

namespace Vyx::Arithmetic {

void HidePopupOnClick::Describe(Type<HidePopupOnClick>& type) {
  type.Inject("UiController", &HidePopupOnClick::UiController).Method("OnClick", &HidePopupOnClick::OnClick);
}

void ButtonStatsSender::Describe(Type<ButtonStatsSender>& type) {
  type.Field("_buttonName", &ButtonStatsSender::_buttonName)
      .Main("_buttonName")
      .Method("OnClick", &ButtonStatsSender::OnClick);
}

// The name is appended to a fixed prefix, so a button named "7" sends "Math_NUM_BUTTON 7".
void ButtonStatsSender::OnClick() const { Tovalinka::StatSender::SendEvent("Math_NUM_BUTTON " + _buttonName); }

void ButtonPressSound::Describe(Type<ButtonPressSound>& type) {
  type.Method("PlaySoundOnClick", &ButtonPressSound::PlaySoundOnClick);
}

void ButtonPressSound::PlaySoundOnClick() const { SoundExtensions::Play(Sound::ButtonPush); }

void VersionLable::OnStart() {
  // Without a version text the label keeps what the scene gave it, and no Text component is
  // required.
  if (auto text = Toolkit::VersionLabelText()) Require<Text>().text = std::move(*text);
}

}  // namespace Vyx::Arithmetic
