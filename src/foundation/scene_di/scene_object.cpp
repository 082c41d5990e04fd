#include "foundation/scene_di/scene_object.h"

#include "engine/core/service.h"
#include "foundation/scene_di/container_exception.h"

namespace SceneDI {
namespace {

struct InstalledBuilder : Service {
  // Its singletons may use any service as they go.
  void OnShutdown() override { builder.reset(); }

  std::shared_ptr<IBuilder> builder;
};

}  // namespace

IBuilder& SceneObject::Builder() {
  const auto& builder = Use<InstalledBuilder>().builder;
  if (!builder) throw ContainerException("No composition root has installed a builder");
  return *builder;
}

void SceneObject::SetBuilder(std::shared_ptr<IBuilder> builder) {
  Use<InstalledBuilder>().builder = std::move(builder);
}

}  // namespace SceneDI
