/*
 * Looks up providers by type and name, fills in the injected properties of objects, and switches
 * child containers on and off. A lookup goes through the active children first, so an active child
 * overrides this container's own registrations until it is deactivated. BuildUp calls Resolve for
 * each described dependency and adds the property's name to a failure.
 */
#include "foundation/scene_di/container.h"

namespace SceneDI {
namespace {

// The tables are lists of pairs, which keeps them in the order of registration.
auto Entry(auto& table, const auto& key) {
  return std::ranges::find_if(table, [&](const auto& entry) { return entry.first == key; });
}

void Store(auto& table, const auto& key, auto value) {
  const auto entry = Entry(table, key);
  if (entry == table.end()) {
    table.emplace_back(key, std::move(value));
  } else {
    // Replacing in place keeps the entry's position, and so its turn in a search of the children.
    entry->second = std::move(value);
  }
}

}  // namespace

void detail::Inject(Container& container, Object& object) { container.BuildUp(object); }

Container& Container::Register(ContainerKey key, std::shared_ptr<IProviderWrapper> provider) {
  Store(_providers, key, std::move(provider));
  return *this;
}

std::shared_ptr<IProviderWrapper> Container::ResolveProvider(const ContainerKey& key) const {
  // The earliest activated child that knows the key wins, and each child asks its own children
  // before its own table.
  for (const auto& [name, child] : _childContainers) {
    if (auto provider = child->ResolveProvider(key)) return provider;
  }
  const auto entry = Entry(_providers, key);
  return entry == _providers.end() ? nullptr : entry->second;
}

Provided<Object> Container::Resolve(const std::type_info& type, const Name& name) {
  // The provider is given the container that was asked, even when a child holds the registration.
  if (const auto provider = ResolveProvider({type, name})) return provider->GetObject(*this);
  throw ContainerException("Can't resolve type " + TypeName(type) +
                           (name ? fmt::format(" registered with name \"{}\"", *name) : ""));
}

Provided<Object> Container::TryResolve(const std::type_info& type, const Name& name) {
  // Only a missing registration gives the empty handle; what GetObject throws still reaches the
  // caller.
  const auto provider = ResolveProvider({type, name});
  return provider ? provider->GetObject(*this) : Provided<Object>();
}

void Container::BuildUp(Object& object) {
  const TypeInfo* type = TypeOf(object);
  if (!type) throw ContainerException(TypeName(typeid(object)) + " is not in the type registry");

  for (const DependencyInfo& property : type->dependencies) {
    try {
      Inject(object, property);
    } catch (const ContainerException& error) {
      throw ContainerException(fmt::format("{} for {}.{}", error.what(), type->fullName, property.name));
    } catch (const std::exception& error) {
      throw ContainerException(fmt::format("{} while resolving {}.{}", error.what(), type->fullName, property.name),
                               std::current_exception());
    }
  }
  // Comes last, so that OnInjected runs only when every described property has been set.
  if (auto* dependent = dynamic_cast<IDependent*>(&object)) dependent->OnInjected();
}

void Container::Inject(Object& object, const DependencyInfo& property) {
  const auto value = Resolve(*property.type, property.registration.empty() ? Name() : property.registration);
  property.set(property.locate(SelfOf(object)), value.Get(), value.owner);
  // A count of 1 means that only the local handle owns the object, which would be destroyed on
  // return. With 0 the instance has no owner to count, and with 2 or more something else holds it
  // too.
  if (value.owner.use_count() == 1) throw ContainerException("A new object needs a shared_ptr property to own it");
}

Container& Container::ActivateChildContainer(const std::string& name) {
  LogInfo("<color=cyan>Activate Child Container '{}'</color>", name);
  // The name may be registered with an active child, which then becomes the new container's
  // parent.
  for (const auto& [childName, child] : _childContainers) {
    if (const auto found = child->TryResolve<Container>(name)) return child->Activate(name, found);
  }
  return Activate(name, Resolve<Container>(name));
}

Container& Container::Activate(const std::string& name, const Provided<Container>& child) {
  Container& activated = *child;
  Store(_childContainers, name, child);
  return activated;
}

void Container::DeactivateChildContainer(const std::string& name) {
  LogInfo("<color=cyan>Deactivate Child Container '{}'</color>", name);
  // Activating through this container stores the new one in this table or in a direct child's, so
  // both places are tried.
  for (const auto& [childName, child] : _childContainers) {
    if (child->TryDeactivateChildContainer(name)) return;
  }
  if (!TryDeactivateChildContainer(name)) LogWarning("Container '{}' is not active!", name);
}

bool Container::TryDeactivateChildContainer(const std::string& name) {
  const auto entry = Entry(_childContainers, name);
  if (entry == _childContainers.end()) return false;
  // This handle keeps the child alive through Dispose. The erase below searches by name again,
  // because entry would be invalid if Dispose had changed the table.
  const Provided<Container> child = entry->second;
  child->Dispose();
  std::erase_if(_childContainers, [&](const auto& active) { return active.first == name; });
  return true;
}

void Container::Dispose() {
  // Walks a copy, so a provider whose Dispose leads to a registration here cannot invalidate the
  // loop.
  for (const auto& [key, provider] : std::vector(_providers)) provider->Dispose();
}

}  // namespace SceneDI
