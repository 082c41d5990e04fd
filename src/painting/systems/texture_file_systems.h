// An entity's texture, to and from the file that its SavePathName gives. The stories and free painting save their
// pictures themselves, so no list holds these.
#pragma once

#include "painting/systems/pool_systems.h"

namespace Tintwork {

class SaveTexturesSystem : public ReactivePoolsSystem {
 public:
  explicit SaveTexturesSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

// A missing or damaged file is logged, and leaves the texture as it is.
class RestoreTextureSystem : public ReactivePoolsSystem {
 public:
  explicit RestoreTextureSystem(Pools& pools);

 private:
  void React(const Entities& entities) override;
};

}  // namespace Tintwork
