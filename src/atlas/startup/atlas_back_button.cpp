/*
 * Keeps the atlas's back actions on the launcher's stack, where the topmost is the next to run.
 */
#include "atlas/startup/atlas_back_button.h"

#include "launcher/menu/ui_controller_quov.h"

namespace Atlas {

void AtlasBackButton::HWEscapeInit() {
  UiControllerQuov::ScreensStack() = {};
  HWEscapePush([] { ReturnToQuov->OnClick(); });
}

void AtlasBackButton::HWEscapePush(std::function<void()> action) {
  UiControllerQuov::ScreensStack().push(std::move(action));
}

void AtlasBackButton::HWEscapePop() {
  // The launcher may have popped the action itself on a key press, and popping an empty stack is
  // undefined.
  if (!UiControllerQuov::ScreensStack().empty()) UiControllerQuov::ScreensStack().pop();
}

void AtlasBackButton::IgnoreHWButton(bool ignore) { UiControllerQuov::IgnoreHWButton() = ignore; }

void AtlasBackButton::Withdraw() {
  UiControllerQuov::ScreensStack() = {};
  IgnoreHWButton(false);
}

}  // namespace Atlas
