// The node on which a downloader's per-frame loop runs. It ends with the launcher's scene.
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "launcher/names.h"

namespace Tovalinka {

class DownloadLoopHost : public Component {
 public:
  // Runs the step every frame on the first host there is, or on a new one of this name.
  static TaskHandle StartLoop(const std::string& hostName, std::function<void()> step);
};

}  // namespace Tovalinka
