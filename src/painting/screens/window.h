// The menu's animated dialogs.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "painting/names.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tintwork {

class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

// Its node is active while it shows, and until its hiding animation has ended.
class Window : public Component, public IWindow {
 public:
  static void Describe(Type<Window>& type);

  void Open() override;
  void Close() override;

  std::vector<Ref<Button>> CloseButtons;
  Ref<engine::Animator> Animator;
  std::string ShowBoolName = "Show";
  std::string HideState = "Hide";

 protected:
  void OnCreate() final;
  void OnUpdate() override;

  virtual void OnAwake() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
};

class SystemMessageWindow : public Window {
 public:
  static void Describe(Type<SystemMessageWindow>& type);

  // Both are localization keys.
  void SetText(const std::string& title, const std::string& message);

 private:
  Ref<Text> _text;
  Ref<Text> _title;
};

}  // namespace Tintwork
