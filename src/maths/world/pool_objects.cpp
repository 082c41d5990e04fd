/*
 * Copies of templates are made up front and switched off, then lent out by switching them on. A
 * copy's active flag is the only record of whether it is free, so there is no separate list to
 * keep in step. Returning a copy switches it off, puts it back under the root and clears what its
 * user left on it.
 */
#include "maths/world/pool_objects.h"

#include <stdexcept>

#include "engine/core/type.h"
#include "foundation/generic/enumerable_extensions.h"
#include "foundation/generic/string_extensions.h"
#include "maths/actors/number.h"

namespace Vyx::Arithmetic {

Node& ClearName(Node& target) {
  // Take compares whole names, so a copy left as "Fox(Clone)" would not be found as "Fox".
  target.name = StringExtensions::Replace(target.name, "(Clone)", "");
  return target;
}

void PoolObject::Describe(Type<PoolObject>& type) { type.Field("Root", &PoolObject::Root); }

Node& PoolObject::Add(const Node& original, const Node& place) {
  Node& copy = ClearName(Instantiate(original, place.Position(), place.Rotation(), Root.Get()));
  copy.SetActive(false);
  _copies.emplace_back(copy);
  return copy;
}

Node& PoolObject::Take(const std::string& name, bool atRandom) const {
  std::vector<Ref<Node>> free;
  for (const auto& copy : _copies) {
    // Code that switches off a lent copy by itself makes it free for the next caller, even while
    // the first still holds it.
    if (!copy->IsActive() && (atRandom || copy->name == name)) free.push_back(copy);
  }
  // The pool doesn't grow: when all matching copies are out, or none has the name, this throws.
  if (free.empty()) throw std::runtime_error("the pool has no free \"" + name + "\"");
  const Ref<Node> taken = atRandom ? EnumerableExtensions::RandomElement(free) : free.front();
  taken->SetActive(true);
  return *taken;
}

void PoolObject::Return(Node& poolObject, Vec3 position) const {
  poolObject.SetActive(false);
  poolObject.SetParent(Root.Get());
  poolObject.SetPosition(position);
}

void AnimalObject::Describe(Type<AnimalObject>& type) {
  type.Base<PoolObject>()
      .Field("_name", &AnimalObject::_name)
      .Field("TemplateToSpawn", &AnimalObject::TemplateToSpawn)
      .Field("Count", &AnimalObject::Count);
}

void AnimalObject::Init(const Node& place) {
  // Kept so that BackToPool can undo any scaling done while an animal was out.
  ClearStateScale = TemplateToSpawn->LocalScale();
  // The pool's name replaces the template's, because a returned animal is led back to its pool by
  // that name.
  for (int i = 0; i < Count; ++i) Add(*TemplateToSpawn, place).name = _name;
}

void AnimalObject::BackToPool(Node& poolObject, Vec3 position) const {
  Return(poolObject, position);
  // Set after Return has changed the parent, as a local scale is relative to the parent.
  poolObject.SetLocalScale(ClearStateScale);
  // Each animal template needs an IPoolable component, which gets its call once the node is
  // already switched off and parked.
  poolObject.Require<IPoolable>().OnBackToPool();
}

void HelperObject::Describe(Type<HelperObject>& type) {
  type.Base<PoolObject>().Field("_templates", &HelperObject::_templates);
}

void HelperObject::Init(const Node& place) {
  for (const auto& original : _templates) Add(*original, place);
}

void HelperObject::BackToPool(Node& poolObject, Vec3 position) const {
  // Number cards hung on the helper are destroyed, so the next user gets it without them.
  for (const auto& card : poolObject.GetAllInChildren<Number>(true)) Destroy(card->GetNode());
  Return(poolObject, position);
}

void NumberObject::Describe(Type<NumberObject>& type) { type.Field("_numbers", &NumberObject::_numbers); }

void NumberObject::Init() const {
  for (const auto& card : _numbers) card->SetActive(false);
}

// Gives null, where Take would throw, if no free card has the value.
Ref<Node> NumberObject::GetObject(int value) const {
  for (const auto& card : _numbers) {
    // Cards in use are passed over, so showing the value 3 twice at once takes two cards of 3 in
    // the list.
    if (card->IsActive() || card->Require<Number>().NumberVal() != value) continue;
    card->SetActive(true);
    return card;
  }
  return nullptr;
}

}  // namespace Vyx::Arithmetic
