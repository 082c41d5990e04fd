/*
 * Plays the click sound for a button or a toggle, and for named buttons plays a sound and sends a
 * statistics event when content calls the registered method.
 */
#include "atlas/audio/buttons.h"

#include "atlas/startup/ui.h"
#include "engine/audio/mixer.h"
#include "engine/core/type.h"
#include "launcher/shell/stat_sender.h"

namespace Atlas {

void SoundButton::Describe(Type<SoundButton>& type) {
  type.Field("Button", &SoundButton::Button).Field("Toogle", &SoundButton::Toogle);
}

void SoundButton::OnStart() {
  if (Button) Button->clicked.Connect(*this, OnClick);
  if (Toogle) Toogle->changed.Connect(*this, [](bool) { OnClick(); });
}

void SoundButton::OnClick() { Use<Mixer>().Play("buttonClick"); }

void PaintStatButton::Describe(Type<PaintStatButton>& type) {
  type.Field("_name", &PaintStatButton::_name).Method("SandEvent", &PaintStatButton::SandEvent);
}

// The name set in content becomes the end of the event: "Map" is sent as BUTTON_PUSH_Map.
void PaintStatButton::SandEvent() const {
  UI::TryPlayFX("ui", "Options");
  StatSender::SendEvent("BUTTON_PUSH_" + _name);
}

}  // namespace Atlas
