// The base of components that are injected when they are created. A subclass that overrides OnCreate calls this one
// first. Its Describe names the properties: `type.Inject("Ui", &Foo::Ui)`.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "foundation/scene_di/names.h"

namespace SceneDI {

class IBuilder {
 public:
  virtual ~IBuilder() = default;
  virtual void BuildUp(Object& sceneObject) = 0;
};

enum class LifeCycle { Alive, Spawning, Destroying, Destroyed };

class SceneObject : public Component {
 public:
  // The builder installed last, which outlives its scene. Throws ContainerException while there is none.
  static IBuilder& Builder();
  static void SetBuilder(std::shared_ptr<IBuilder> builder);

  bool IsDestroying() const { return LifeCycle == LifeCycle::Destroying || LifeCycle == LifeCycle::Destroyed; }

  SceneDI::LifeCycle LifeCycle = LifeCycle::Alive;

 protected:
  void OnCreate() override { Builder().BuildUp(*this); }
};

// Makes a plain object and injects it, which its own constructor could not. Its class must be in the type registry.
template <class T, class... Args>
std::shared_ptr<T> MakeInjected(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  SceneObject::Builder().BuildUp(*object);
  return object;
}

}  // namespace SceneDI
