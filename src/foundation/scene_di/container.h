// The injection container: providers by exact type and optional name. A class names its injected properties with
// Type::Inject; whatever is injected derives from Object. A Ref property suits everything but RegisterType, whose new
// object needs a shared_ptr property to own it. Include this header from sources only.
#pragma once

#include "foundation/scene_di/container_key.h"
#include "foundation/scene_di/scene_providers.h"

namespace SceneDI {

class IFactoryContainer {
 public:
  virtual ~IFactoryContainer() = default;
  virtual void BuildUp(Object& object) = 0;
};

class IGlobalContainer : public IFactoryContainer {
 public:
  virtual Container& ActivateChildContainer(const std::string& context) = 0;
  virtual void DeactivateChildContainer(const std::string& context) = 0;
};

class Container : public Object, public IGlobalContainer {
 public:
  using Name = RegistrationName;

  // Every registration is keyed by TBase, and replaces the one that had its key.
  template <class TBase, class TDerived = TBase>
  Container& RegisterProvider(std::shared_ptr<IObjectProvider<std::type_identity_t<TDerived>>> provider,
                              Name name = {}) {
    static_assert(std::is_convertible_v<TDerived*, TBase*>);
    return Register({typeid(TBase), std::move(name)}, std::make_shared<ProviderWrapper<TDerived>>(std::move(provider)));
  }
  template <class TBase, class TDerived = TBase>
  Container& RegisterType(Name name = {}) {
    return RegisterProvider<TBase, TDerived>(std::make_shared<ActivatorObjectProvider<TDerived>>(), std::move(name));
  }
  template <class TBase, class TDerived = TBase>
  Container& RegisterSingleton(Name name = {}) {
    return RegisterProvider<TBase, TDerived>(std::make_shared<SingletonProvider<TDerived>>(), std::move(name));
  }
  // A shared_ptr's object is kept alive; a reference's or a Ref's is not.
  template <class TBase, class TDerived = TBase, class Instance>
  Container& RegisterInstance(Instance&& obj, Name name = {}) {
    Provided<TDerived> instance;
    if constexpr (std::is_convertible_v<Instance, std::shared_ptr<TDerived>>) {
      instance = std::shared_ptr<TDerived>(std::forward<Instance>(obj));
    } else {
      instance = Ref<TDerived>(obj);
    }
    return RegisterProvider<TBase, TDerived>(std::make_shared<InstanceProvider<TDerived>>(instance), std::move(name));
  }
  template <class TBase, class TDerived = TBase>
  Container& RegisterResource(std::string path, Name name = {}) {
    return RegisterProvider<TBase>(std::make_shared<ResourceProvider<TBase, TDerived>>(std::move(path)),
                                   std::move(name));
  }

  template <class T>
  Container& RegisterSceneObject(std::string path, Name name = {}) {
    return RegisterProvider<T>(std::make_shared<ScenePathProvider<T>>(std::move(path)), std::move(name));
  }
  template <class TBase, class TDerived>
  Container& RegisterSceneObject(Name name = {}) {
    return RegisterProvider<TBase, TDerived>(std::make_shared<SceneComponentProvider<TDerived>>(), std::move(name));
  }
  template <class TBase, class TDerived = TBase>
  Container& RegisterCachedSceneObject(std::string path, Name name = {}) {
    using Provider = CachingProvider<TDerived, ScenePathProvider<TDerived>>;
    return RegisterProvider<TBase, TDerived>(std::make_shared<Provider>(std::move(path)), std::move(name));
  }
  template <class TBase, class TDerived = TBase>
  Container& RegisterCachedSceneComponent(Name name = {}) {
    using Provider = CachingProvider<TDerived, SceneComponentProvider<TDerived>>;
    return RegisterProvider<TBase, TDerived>(std::make_shared<Provider>(), std::move(name));
  }

  template <class T>
  Container& RegisterChildContainer(std::string name) {
    return RegisterType<Container, T>(std::move(name));
  }
  Container& RegisterChildContainer(std::string name, std::shared_ptr<Container> container) {
    return RegisterInstance<Container>(std::move(container), std::move(name));
  }

  // Active children are searched before the container's own table. Resolve throws ContainerException when nothing is
  // registered; TryResolve gives an empty handle.
  Provided<Object> Resolve(const std::type_info& type, const Name& name = {});
  Provided<Object> TryResolve(const std::type_info& type, const Name& name = {});
  template <class T>
  Provided<T> Resolve(const Name& name = {}) {
    return Resolve(typeid(T), name).template As<T>();
  }
  template <class T>
  Provided<T> TryResolve(const Name& name = {}) {
    return TryResolve(typeid(T), name).template As<T>();
  }
  template <class T>
  bool IsRegistered(const Name& name = {}) const {
    return ResolveProvider({typeid(T), name}) != nullptr;
  }

  // Sets the object's injected properties in the order described, and stops at the first failure.
  void BuildUp(Object& object) override;

  Container& ActivateChildContainer(const std::string& name) override;
  void DeactivateChildContainer(const std::string& name) override;

 private:
  Container& Register(ContainerKey key, std::shared_ptr<IProviderWrapper> provider);
  std::shared_ptr<IProviderWrapper> ResolveProvider(const ContainerKey& key) const;
  void Inject(Object& object, const DependencyInfo& property);
  Container& Activate(const std::string& name, const Provided<Container>& child);
  bool TryDeactivateChildContainer(const std::string& name);
  void Dispose();

  std::vector<std::pair<ContainerKey, std::shared_ptr<IProviderWrapper>>> _providers;
  std::vector<std::pair<std::string, Provided<Container>>> _childContainers;
};

}  // namespace SceneDI
