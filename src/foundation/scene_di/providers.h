// The providers of given, new, single and copied objects.
#pragma once

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_di/dependent.h"
#include "foundation/scene_di/object_provider.h"

namespace SceneDI {
namespace detail {

void Inject(Container& container, Object& object);

template <class T>
std::shared_ptr<T> MakeDescribed() {
  TypeOf<T>();
  return std::make_shared<T>();
}

template <class T>
void TellDisposed(const Ref<T>& object) {
  if (const auto dependent = object.template As<IDependent>()) dependent->OnDispose();
}

// The node itself, or its first component that is a T.
template <class T>
Ref<T> PartOf(Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    return node;
  } else {
    return node.Get<T>();
  }
}

// False from the call of Destroy on.
template <class T>
bool IsAlive(const Ref<T>& object) {
  return object && !object.GetAnchor().IsDestroyed();
}

}  // namespace detail

template <class T>
class InstanceProvider final : public IObjectProvider<T> {
 public:
  explicit InstanceProvider(Provided<T> instance) : _instance(std::move(instance)) {}

  Provided<T> GetObject(Container&) override { return _instance; }
  void Dispose() override { detail::TellDisposed(_instance); }

 private:
  Provided<T> _instance;
};

template <class T>
class ActivatorObjectProvider final : public IObjectProvider<T> {
 public:
  Provided<T> GetObject(Container& container) override {
    const auto object = detail::MakeDescribed<T>();
    detail::Inject(container, *object);
    return object;
  }
};

template <class T>
class SingletonProvider final : public IObjectProvider<T> {
 public:
  Provided<T> GetObject(Container& container) override {
    if (!_instance) {
      // Stored before it is injected, so that singletons may depend on each other.
      _instance = detail::MakeDescribed<T>();
      detail::Inject(container, *_instance);
    }
    return _instance;
  }
  void Dispose() override { detail::TellDisposed(Ref<T>(_instance.get())); }

 private:
  std::shared_ptr<T> _instance;
};

// One copy of a template, made at the first resolution. TDerived is Node, or a component of the template's root.
template <class TBase, class TDerived>
class ResourceProvider final : public IObjectProvider<TBase> {
 public:
  explicit ResourceProvider(std::string path) : _path(std::move(path)) {}

  Provided<TBase> GetObject(Container& container) override {
    if (!std::exchange(_inited, true)) Copy(container);
    return Ref<TBase>(_instance);
  }
  void Dispose() override {
    detail::TellDisposed(_instance);
    Destroy(_copy);
  }

 private:
  void Copy(Container& container) {
    const Ref<Node> asset = Use<Scenes>().Template(_path);
    if (!asset || !detail::PartOf<TDerived>(*asset)) return LogError("Can't load resource '{}'", _path);
    _copy = Instantiate(*asset);
    _instance = detail::PartOf<TDerived>(*_copy);
    if constexpr (!std::is_same_v<TDerived, Node>) detail::Inject(container, *_instance);
  }

  std::string _path;
  bool _inited = false;
  Ref<Node> _copy;
  Ref<TDerived> _instance;
};

// Keeps the component that another provider finds for as long as it lives, and injects each new one once.
template <class TObject, class TProvider>
class CachingProvider final : public IObjectProvider<TObject> {
 public:
  template <class... Args>
  explicit CachingProvider(Args... args) : _provider(std::move(args)...) {}

  Provided<TObject> GetObject(Container& container) override {
    if (!detail::IsAlive(_cachedInstance)) {
      _cachedInstance = _provider.GetObject(container);
      if (_cachedInstance) detail::Inject(container, *_cachedInstance);
    }
    return _cachedInstance;
  }
  void Dispose() override { detail::TellDisposed(_cachedInstance); }

 private:
  TProvider _provider;
  Ref<TObject> _cachedInstance;
};

}  // namespace SceneDI
