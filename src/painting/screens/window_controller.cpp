/*
 * Keeps a single stack of windows in the shared storage pool, made on first use. Windows are
 * pushed as they are shown, and going back closes the latest one, or triggers BackToTovalinka when
 * none is left.
 */
#include "painting/screens/window_controller.h"

#include "engine/scene/scenes.h"
#include "painting/model/pools.h"
#include "painting/screens/back_to_tovalinka.h"

namespace Tintwork {

WindowController& WindowController::Instance() {
  EntityPool& storage = Pools::sharedInstance().storage;
  if (!storage.Has<WindowControllerComponent>())
    storage.Set<WindowControllerComponent>(std::make_shared<WindowController>());
  return *storage.Get<WindowControllerComponent>().value;
}

void WindowController::ShowWindow(Ref<IWindow> window) { Instance()._windowStack.push_back(std::move(window)); }

void WindowController::HideWindow() {
  auto& stack = Instance()._windowStack;
  std::erase(stack, nullptr);  // those of scenes that were left
  if (stack.empty()) {
    if (const auto back = FindFirst<BackToTovalinka>()) back->OnClick();
    return;
  }
  const Ref<IWindow> top = stack.back();
  // Popped before it is closed, so that anything Close sets off already sees the stack without it;
  // the copy above keeps the reference usable.
  stack.pop_back();
  top->Close();
}

void WindowController::ShowMessageWindow(const std::string& titleText, const std::string& messageTetx) {
  // SetMessageWindow must have been called before, as the reference is used unchecked.
  SystemMessageWindow& window = *Instance()._messageWindow;
  window.SetText(titleText, messageTetx);
  ShowWindow(window);
  window.Open();
}

}  // namespace Tintwork
