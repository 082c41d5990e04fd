// The mounted packages, and the assets loaded from them. An asset lives for as long as someone holds it.
//
// An asset class has `static std::shared_ptr<T> Load(Package&, std::string_view name)`, which gives null when that
// package lacks it. Any other described class is a data asset, read from "name.data" (that form needs type.h).
#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/reader.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace engine {

class Assets : public Service {
 public:
  using Loader = std::shared_ptr<void> (*)(Package&, std::string_view);

  // The first package mounted is the resources. Names resolve in the latest one first.
  void Mount(std::shared_ptr<Package> package);
  // Its templates go too; assets that someone still holds stay usable.
  void Unmount(const Package& package);

  // Where a name is looked for, in order: `from` and the resources, or without `from` every mounted package.
  std::vector<Package*> SearchOrder(Package* from = nullptr) const;
  Package* Holder(std::string_view entry, Package* from = nullptr) const;
  // A file that was copied as it is, such as a text resource.
  std::optional<Bytes> Read(std::string_view entry) const;

  std::shared_ptr<void> Load(std::type_index type, std::string_view name, Package* from, Loader loader);

  Signal<Package&> mounted;
  Signal<const Package&> unmounting;

 private:
  std::vector<std::shared_ptr<Package>> _packages;
  std::map<std::tuple<const Package*, std::type_index, std::string>, std::weak_ptr<void>> _loaded;
};

[[noreturn]] void ThrowUnknownAsset(const std::type_info& type, const Value& name);

// Null when no package has it.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view name, Package* from = nullptr) {
  using Plain = std::remove_const_t<T>;
  const Assets::Loader loader = [](Package& package, std::string_view name) -> std::shared_ptr<void> {
    if constexpr (requires { Plain::Load(package, name); }) {
      return std::const_pointer_cast<Plain>(Plain::Load(package, name));
    } else {
      const auto document = package.ReadDocument(std::string(name) + ".data");
      if (!document) return nullptr;
      auto asset = std::make_shared<Plain>();
      Reader reader(&package);
      TypeOf<Plain>().Read(*document, asset.get(), reader);
      return asset;
    }
  };
  return std::static_pointer_cast<T>(Use<Assets>().Load(typeid(Plain), name, from, loader));
}

// Throws ContentError when no package has it.
template <class T>
std::shared_ptr<T> Load(std::string_view name, Package* from = nullptr) {
  if (auto asset = TryLoad<T>(name, from)) return asset;
  ThrowUnknownAsset(typeid(T), std::string(name));
}

}  // namespace engine
