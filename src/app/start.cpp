#include "app/start.h"

#include <malloc.h>

#include <sstream>
#include <stdexcept>

#include "app/app_types.h"
#include "app/failure_screen.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"

namespace app {

using namespace engine;

namespace {

// Said once, up front and in a parent's words. The games play on regardless.
void CheckDataFolder(const std::filesystem::path& folder) {
  try {
    UnfinishedFile(folder / "probe").Append("?");
  } catch (const std::filesystem::filesystem_error& error) {
    LogError("The data folder {} cannot be written ({}): new progress and pictures will not be kept", folder.string(),
             error.code().message());
  }
}

}  // namespace

std::filesystem::path ShippedAssetsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

IVec2 ParseScreenSize(const std::string& text) {
  constexpr int kLeast = 64;
  constexpr int kMost = 8192;
  std::istringstream in(text);
  IVec2 size(0);
  char by = 0;
  in >> size.x >> by >> size.y;
  if (!in.eof() || by != 'x' || glm::clamp(size, kLeast, kMost) != size) {
    throw std::invalid_argument("\"" + text + "\" is not a screen size such as 1280x720");
  }
  return size;
}

void Start(const std::string& scene) {
  CheckDataFolder(CurrentDevice().dataFolder);
  // Left to adapt, the allocator raises this limit at the first large picture, and then keeps the memory of the others.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  RegisterAllTypes();
  Use<Assets>().Mount(Package::Open(CurrentDevice().assetsFolder / "resources"));
  Use<Scenes>().failed.Connect(Use<Scenes>(), [](const std::string& failed, const std::string& reason) {
    if (failed == kFirstScene) ShowFailure(reason);
  });
  LoadScene(scene);
}

}  // namespace app
