// What the back key means in the atlas. The launcher pops and runs one action for each press: the bottom one leaves the
// atlas, and each screen resets the stack and puts its own on top.
#pragma once

#include <functional>

#include "atlas/names.h"
#include "painting/screens/back_to_tovalinka.h"

namespace Atlas {

class AtlasBackButton {
 public:
  // After it, one press leaves the atlas.
  static void HWEscapeInit();
  static void HWEscapePush(std::function<void()> action);
  static void HWEscapePop();
  static void IgnoreHWButton(bool ignore);
  // Gives the key back to the launcher, which must not run the actions of a scene that is gone.
  static void Withdraw();

  static inline Ref<Tintwork::BackToTovalinka> ReturnToQuov;
};

}  // namespace Atlas
