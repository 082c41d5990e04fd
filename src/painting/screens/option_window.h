// The options, and the button that opens them behind the parental gate.
#pragma once

#include "engine/ui/toggle.h"
#include "painting/screens/parental_window.h"

namespace Tintwork {

// Its switches last for this run only.
class OptionWindow : public Window {
 public:
  static void Describe(Type<OptionWindow>& type);
  static std::string MyEscapeURL(std::string_view url);

  // Each button is hidden while its address is not set.
  void OpenPrivacy() const;
  void SendSupport() const;

  void OnMusicChanged(bool state) const;
  void OnSoundChanged(bool state) const;

  Ref<Button> PrivacyButton;
  Ref<Button> SupportButton;
  Ref<Toggle> Music;
  Ref<Toggle> Sound;

 protected:
  void OnAwake() override;
  void OnOpen() override;
};

class OptionButton : public Component {
 public:
  static void Describe(Type<OptionButton>& type);

  void OnClick();

  Ref<engine::Button> Button;
  Ref<Tintwork::ParentalWindow> ParentalWindow;
  Ref<Tintwork::OptionWindow> OptionWindow;

 protected:
  void OnCreate() override;

 private:
  Task<> OpenWhenPassed();

  ScopedTask _gate;
};

}  // namespace Tintwork
