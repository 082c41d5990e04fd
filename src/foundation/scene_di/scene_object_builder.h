// The container of a composition root, which injects every SceneObject created from then on:
//
//   _container = SceneObjectBuilder::Create();
//   _container->RegisterInstance<Container>(*_container).RegisterSceneObject<Ui>("UiRoot").RegisterSingleton<Score>();
#pragma once

#include "foundation/scene_di/container.h"
#include "foundation/scene_di/scene_object.h"

namespace SceneDI {

class SceneObjectBuilder final : public Container, public IBuilder {
 public:
  // Installs it as SceneObject::Builder.
  static std::shared_ptr<SceneObjectBuilder> Create() {
    auto builder = std::make_shared<SceneObjectBuilder>();
    SceneObject::SetBuilder(builder);
    return builder;
  }

  void BuildUp(Object& object) override { Container::BuildUp(object); }
};

}  // namespace SceneDI
