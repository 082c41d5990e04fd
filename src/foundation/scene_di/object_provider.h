// Where a container gets an object from, and the handle in which it hands one out.
#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "foundation/scene_di/names.h"

namespace SceneDI {

class Container;

// A Ref that also shares in owning a plain object. Scene objects belong to their scene, and have no `owner`.
template <class T>
struct Provided : Ref<T> {
  Provided() = default;
  Provided(const Ref<T>& object, std::shared_ptr<void> owner = nullptr) : Ref<T>(object), owner(std::move(owner)) {}
  Provided(const std::shared_ptr<T>& object) : Provided(object.get(), object) {}

  template <class U>
  Provided<U> As() const {
    return {Ref<T>::template As<U>(), owner};
  }
  operator std::shared_ptr<T>() const { return {owner, this->Get()}; }

  std::shared_ptr<void> owner;
};

template <class T>
class IObjectProvider {
 public:
  virtual ~IObjectProvider() = default;

  // `container` is the one that was asked, which need not be the one that holds the provider.
  virtual Provided<T> GetObject(Container& container) = 0;
  virtual void Dispose() {}
};

// The untyped form that a container's table holds.
using IProviderWrapper = IObjectProvider<Object>;

template <class T>
class ProviderWrapper final : public IProviderWrapper {
 public:
  explicit ProviderWrapper(std::shared_ptr<IObjectProvider<T>> provider) : _provider(std::move(provider)) {}

  Provided<Object> GetObject(Container& container) override {
    return _provider->GetObject(container).template As<Object>();
  }
  void Dispose() override { _provider->Dispose(); }

 private:
  std::shared_ptr<IObjectProvider<T>> _provider;
};

}  // namespace SceneDI
