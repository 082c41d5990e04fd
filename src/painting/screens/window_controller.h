// The stack of open windows, which the back key unwinds. It lives in the Storage pool.
#pragma once

#include "painting/screens/window.h"

namespace Tintwork {

class WindowController {
 public:
  // Only pushes it: the caller opens it.
  static void ShowWindow(Ref<IWindow> window);
  // Pops and closes the top window; with none, leaves for the launcher.
  static void HideWindow();

  static void SetMessageWindow(Ref<SystemMessageWindow> window) { Instance()._messageWindow = std::move(window); }
  // Both are localization keys.
  static void ShowMessageWindow(const std::string& titleText, const std::string& messageTetx);

 private:
  static WindowController& Instance();

  std::vector<Ref<IWindow>> _windowStack;
  Ref<SystemMessageWindow> _messageWindow;
};

}  // namespace Tintwork
