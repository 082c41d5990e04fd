/*
 * Keeps the mounted packages in order and finds entries and assets in them. `SearchOrder` decides
 * where lookups go, and `Load` walks it, trying the cache before the loader for each package in
 * turn. The cache holds weak pointers, so it keeps no asset alive.
 */
#include "engine/core/assets.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {

void Assets::Mount(std::shared_ptr<Package> package) { mounted.Raise(*_packages.emplace_back(std::move(package))); }

void Assets::Unmount(const Package& package) {
  // Raised first, while the package is still listed; the last step may free it.
  unmounting.Raise(package);
  std::erase_if(_loaded, [&](const auto& entry) { return std::get<0>(entry.first) == &package; });
  std::erase_if(_packages, [&](const auto& mountedOne) { return mountedOne.get() == &package; });
}

std::vector<Package*> Assets::SearchOrder(Package* from) const {
  std::vector<Package*> order;
  if (from) {
    order.push_back(from);
    if (!_packages.empty() && _packages.front().get() != from) order.push_back(_packages.front().get());
  } else {
    // Inserting at the front reverses the order: A, B, C mounted gives C, B, A.
    for (const auto& package : _packages) order.insert(order.begin(), package.get());
  }
  return order;
}

Package* Assets::Holder(std::string_view entry, Package* from) const {
  for (Package* package : SearchOrder(from)) {
    if (package->Has(entry)) return package;
  }
  return nullptr;
}

std::optional<Bytes> Assets::Read(std::string_view entry) const {
  const Package* holder = Holder(entry);
  return holder ? holder->Read(entry) : std::nullopt;
}

std::shared_ptr<void> Assets::Load(std::type_index type, std::string_view name, Package* from, Loader loader) {
  for (Package* package : SearchOrder(from)) {
    std::tuple<const Package*, std::type_index, std::string> key(package, type, name);
    if (const auto found = _loaded.find(key); found != _loaded.end()) {
      if (auto asset = found->second.lock()) return asset;
    }
    if (auto asset = loader(*package, name)) {
      // Replaces an entry whose asset has expired, which a plain insert would leave in place.
      _loaded.insert_or_assign(std::move(key), asset);
      return asset;
    }
  }
  return nullptr;
}

void ThrowUnknownAsset(const std::type_info& type, const Value& name) {
  throw ContentError(name, fmt::format("unknown {} \"{}\"", TypeName(type), name.AsText()));
}

}  // namespace engine
