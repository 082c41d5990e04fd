// The Linux desktop as the app's device.
#pragma once

#include "engine/platform/platform.h"

namespace engine {

class DesktopPlatform : public Platform {
 public:
  using Platform::Platform;

  // Pages, mail and store links only: an address may come from a server, and must not start a local program.
  static bool MayOpen(std::string_view address);

  void OpenAddress(const std::string& address) override;
};

}  // namespace engine
