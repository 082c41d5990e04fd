#include "maths/ui/widgets.h"

#include "engine/core/type.h"
#include "engine/ui/text.h"
#include "foundation/generic/string_extensions.h"
#include "launcher/shell/stat_sender.h"
#include "maths/audio/sound.h"

namespace Vyx::Arithmetic {

void HidePopupOnClick::Describe(Type<HidePopupOnClick>& type) {
  type.Inject("UiController", &HidePopupOnClick::UiController).Method("OnClick", &HidePopupOnClick::OnClick);
}

void ButtonStatsSender::Describe(Type<ButtonStatsSender>& type) {
  type.Field("_buttonName", &ButtonStatsSender::_buttonName)
      .Main("_buttonName")
      .Method("OnClick", &ButtonStatsSender::OnClick);
}

void ButtonStatsSender::OnClick() const { Tovalinka::StatSender::SendEvent("Math_NUM_BUTTON " + _buttonName); }

void ButtonPressSound::Describe(Type<ButtonPressSound>& type) {
  type.Method("PlaySoundOnClick", &ButtonPressSound::PlaySoundOnClick);
}

void ButtonPressSound::PlaySoundOnClick() const { SoundExtensions::Play(Sound::ButtonPush); }

void VersionLable::OnStart() {
  if (const auto version = Use<Assets>().Read("Version"))
    Require<Text>().text = StringExtensions::Replace(*version + "\n", "Version: ", "");
}

}  // namespace Vyx::Arithmetic
