/*
 * Runs the options window and the parental gate in front of it. The window keeps no sound settings
 * of its own: it reads the mixer on each opening and writes every change straight back.
 * OptionButton opens the gate first, waits for its result and shows the options only after a pass.
 */
#include "painting/screens/option_window.h"

#include "engine/audio/mixer.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"
#include "engine/render/graphics.h"
#include "launcher/shell/addresses.h"
#include "painting/screens/window_controller.h"

namespace Tintwork {

void OptionWindow::Describe(Type<OptionWindow>& type) {
  type.Base<Window>()
      .Field("PrivacyButton", &OptionWindow::PrivacyButton)
      .Field("SupportButton", &OptionWindow::SupportButton)
      .Field("Music", &OptionWindow::Music)
      .Field("Sound", &OptionWindow::Sound)
      .Method("SendSupport", &OptionWindow::SendSupport);
}

void OptionWindow::OnAwake() {
  // SupportButton is not connected here; SendSupport is exposed by name in Describe instead.
  PrivacyButton->clicked.Connect(*this, [this] { OpenPrivacy(); });
  Music->changed.Connect(*this, [this](bool on) { OnMusicChanged(on); });
  Sound->changed.Connect(*this, [this](bool on) { OnSoundChanged(on); });
}

void OptionWindow::OnOpen() {
  // A button whose address is empty is hidden, and this is decided afresh on each opening.
  PrivacyButton->GetNode().SetActive(!Tovalinka::Addresses::PrivacyPolicy().empty());
  SupportButton->GetNode().SetActive(!Tovalinka::Addresses::SupportMail().empty());
  // The switches mean on and the mixer stores muted, so the value is inverted here and again in
  // the handlers.
  Music->ShowOn(!Use<Mixer>().musicMuted);
  Sound->ShowOn(!Use<Mixer>().soundMuted);
}

void OptionWindow::OnMusicChanged(bool state) const { Use<Mixer>().musicMuted = !state; }

void OptionWindow::OnSoundChanged(bool state) const { Use<Mixer>().soundMuted = !state; }

void OptionWindow::OpenPrivacy() const { Tovalinka::Addresses::Open(Tovalinka::Addresses::PrivacyPolicy()); }

void OptionWindow::SendSupport() const {
  const std::string address = Tovalinka::Addresses::SupportMail();
  if (address.empty()) return;
  const GraphicsDevice graphics = GraphicsDevice::Current();
  const std::string body = fmt::format(
      "[Напишите ваше сообщение здесь]\n\nDevice model: {}\nOS: {}\nGraphics Device Id: {}\n"
      "Graphics Device Vendor Id: {}\nGraphics Device Version:{}\nGraphics Device Type: {}\n",
      CurrentDevice().model, CurrentDevice().system, graphics.id, graphics.vendorId, graphics.version, graphics.type);
  // The body holds spaces, line breaks and device names, and a bare & in it would end the
  // parameter early, so it is escaped as a whole.
  CurrentPlatform().OpenAddress(fmt::format("{}?subject=Support&body={}", address, MyEscapeURL(body)));
}

std::string OptionWindow::MyEscapeURL(std::string_view url) {
  std::string escaped;
  // The text is escaped byte by byte, so a space becomes %20 and the two UTF-8 bytes of a Cyrillic
  // Н become %D0%9D. The bytes are unsigned because isalnum is undefined for negative values other
  // than EOF.
  for (const unsigned char c : url) {
    const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
    escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

void OptionButton::Describe(Type<OptionButton>& type) {
  type.Field("Button", &OptionButton::Button)
      .Field("ParentalWindow", &OptionButton::ParentalWindow)
      .Field("OptionWindow", &OptionButton::OptionWindow);
}

void OptionButton::OnCreate() {
  Button->clicked.Connect(*this, [this] { OnClick(); });
}

void OptionButton::OnClick() {
  WindowController::ShowWindow(ParentalWindow);
  ParentalWindow->Open();
  _gate = Start(*this, OpenWhenPassed());
}

Task<> OptionButton::OpenWhenPassed() {
  // A false result ends the flow here, and the options stay closed.
  if (!co_await ParentalWindow->Result) co_return;
  // The gate is hidden before the options take its place.
  WindowController::HideWindow();
  WindowController::ShowWindow(OptionWindow);
  OptionWindow->Open();
}

}  // namespace Tintwork
