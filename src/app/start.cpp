#include "app/start.h"

#include <sstream>
#include <stdexcept>

#include "app/app_types.h"
#include "engine/core/assets.h"
#include "engine/core/runtime.h"
#include "engine/scene/scenes.h"

namespace app {

using namespace engine;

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
  RegisterAllTypes();
  Use<Assets>().Mount(Package::Open(CurrentDevice().assetsFolder / "resources"));
  LoadScene(scene);
}

}  // namespace app
