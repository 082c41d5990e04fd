// The launcher's composition root: the first component of its scene to be created, and the first to start.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "launcher/names.h"

namespace SceneDI {
class SceneObjectBuilder;
}

namespace Tovalinka {

class GameMainQuov : public Component {
 public:
  static void Describe(Type<GameMainQuov>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnSceneLoaded(const std::string& scene) override;

 private:
  std::shared_ptr<SceneObjectBuilder> _container;
};

}  // namespace Tovalinka
