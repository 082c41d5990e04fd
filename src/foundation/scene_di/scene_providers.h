// The providers that find their object in the loaded scenes. Neither injects what it finds.
#pragma once

#include "engine/core/type_name.h"
#include "foundation/scene_di/container_exception.h"
#include "foundation/scene_di/finders.h"
#include "foundation/scene_di/providers.h"
#include "foundation/scene_di/scene_dependent_cache.h"

namespace SceneDI {

// T is Node, a component class or an interface of one. It searches again once the cache is cleared or its find is dead.
template <class T>
class ScenePathProvider final : public IObjectProvider<T> {
 public:
  explicit ScenePathProvider(std::string path)
      : _path(std::move(path)), _clearing(SceneDependentCache::ClearCacheNow.Connect([this] { _cached = nullptr; })) {}
  ScenePathProvider(ScenePathProvider&&) = delete;

  Provided<T> GetObject(Container&) override {
    if (!detail::IsAlive(_cached)) _cached = FindObject();
    return _cached;
  }
  void Dispose() override { _clearing.Disconnect(); }

 private:
  Ref<T> FindObject() const {
    if (const Ref<T> found = detail::PartOf<T>(MaskFinder().Find(_path))) return found;
    throw ContainerException(
        fmt::format(R"(Can't find component "{}" of game object "{}")", TypeName(typeid(T)), _path));
  }

  std::string _path;
  Ref<T> _cached;
  Connection _clearing;
};

// Searches, at every resolution, for a component of exactly the class T.
template <class T>
class SceneComponentProvider final : public IObjectProvider<T> {
 public:
  Provided<T> GetObject(Container&) override {
    const Ref<Node> holder = MaskFinder::FindObjectRecursively([](Node& node) {
      const T* component = node.Get<T>().Get();
      return component && typeid(*component) == typeid(T);
    });
    if (!holder) throw ContainerException(fmt::format("Can't find component \"{}\"!", TypeName(typeid(T))));
    return holder->Get<T>();
  }
};

}  // namespace SceneDI
