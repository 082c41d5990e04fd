/*
 * Holds the descriptions by which content reaches C++ objects by name. MakeType starts a
 * description, Describe fills it, with Inherit bringing in the base's entries, and Keep stores it
 * in the registry. Read, Copy and Write then go through the fields, each of which locates its
 * member in an untyped object and leaves the work to its kind.
 */
#include "engine/core/type_info.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {
namespace {

// Without a dot, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept.
std::string_view ShortName(std::string_view name) { return name.substr(name.rfind('.') + 1); }

// Searches from the end, so that a subclass's entry hides its base's.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

template <class Result, class... Args>
void Rebase(std::function<Result(void*, Args...)>& function, void* (*upcast)(void*)) {
  if (!function) return;
  // The base's function expects a pointer to the base, which may lie at another address within the
  // object, so self is converted first.
  function = [inner = function, upcast](void* self, Args... args) { return inner(upcast(self), args...); };
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view field) const { return FindNamed(fields, field); }

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const { return FindNamed(methods, method); }

void TypeInfo::Read(const Value& value, void* self, Reader& reader) const {
  const auto read = [&](std::string_view key, const Value& content) {
    const FieldInfo* field = FindField(key);
    if (!field) throw ContentError(content, fmt::format("{} has no field \"{}\"", name, key));
    field->kind->read(content, field->locate(self), reader);
  };
  // A map is read as named fields even when there is a main field, so a main field that is itself
  // a map needs its name written out.
  if (!value.IsMap() && !value.IsNull() && !mainField.empty()) {
    read(mainField, value);
  } else {
    for (const auto& [key, content] : value.Members()) read(key, content);
  }
}

void TypeInfo::Copy(const void* from, void* to, const CloneMap& clones) const {
  for (const FieldInfo& field : fields)
    field.kind->copy(field.locate(const_cast<void*>(from)), field.locate(to), clones);
}

Value TypeInfo::Write(const void* self) const {
  Value map = Value::Map();
  for (const FieldInfo& field : fields) map.Set(field.name, field.kind->write(field.locate(const_cast<void*>(self))));
  return map;
}

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo& TypeRegistry::Keep(const std::type_info& type, TypeInfo info) {
  const TypeInfo& kept = _types.emplace(type, std::move(info)).first->second;
  // Types without a create function, such as abstract ones, cannot be found by name.
  if (kept.create) _byName.emplace(kept.name, &kept);
  return kept;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  const auto found = _types.find(type);
  return found == _types.end() ? nullptr : &found->second;
}

const TypeInfo& TypeRegistry::Named(std::string_view name, std::span<const std::string> namespaces,
                                    const Value& where) const {
  std::vector<const TypeInfo*> matches;
  for (auto [entry, end] = _byName.equal_range(std::string(ShortName(name))); entry != end; ++entry) {
    const std::string& full = entry->second->fullName;
    // "Ui.Button" matches "Game.Ui.Button" but not "Game.MyUi.Button", where a "y" precedes it.
    // Testing equality first keeps the index from wrapping below zero.
    if (full == name || (full.ends_with(name) && full[full.size() - name.size() - 1] == '.')) {
      matches.push_back(entry->second);
    }
  }
  if (matches.empty()) throw ContentError(where, fmt::format("unknown type \"{}\"", name));
  if (matches.size() == 1) return *matches[0];
  // Earlier namespaces win, and the extra last round tries "engine". The dot in the prefix keeps
  // "Game" from matching "GameUi.Button".
  for (size_t i = 0; i <= namespaces.size(); ++i) {
    const std::string prefix = (i < namespaces.size() ? namespaces[i] : "engine") + ".";
    for (const TypeInfo* match : matches) {
      if (match->fullName.starts_with(prefix)) return *match;
    }
  }
  throw ContentError(where, fmt::format("\"{}\" may be {} or {}", name, matches[0]->fullName, matches[1]->fullName));
}

const TypeInfo* TypeOf(const Object& object) { return TypeRegistry::Instance().Find(typeid(object)); }

TypeInfo detail::StartType(const std::type_info& type) {
  TypeInfo info;
  info.fullName = TypeName(type);
  info.name = ShortName(info.fullName);
  return info;
}

// Order and main field are overwritten and entries appended, so Base must come before the type's
// own settings: FindNamed searches from the end and would otherwise prefer the base's entries.
// Entries are copied because Rebase changes them.
void detail::Inherit(TypeInfo& info, const TypeInfo& base, void* (*upcast)(void*)) {
  info.order = base.order;
  info.mainField = base.mainField;
  for (FieldInfo field : base.fields) {
    Rebase(field.locate, upcast);
    Rebase(field.changed, upcast);
    info.fields.push_back(std::move(field));
  }
  for (MethodInfo method : base.methods) {
    Rebase(method.invoke, upcast);
    info.methods.push_back(std::move(method));
  }
  for (DependencyInfo dependency : base.dependencies) {
    Rebase(dependency.locate, upcast);
    info.dependencies.push_back(std::move(dependency));
  }
  info.checkedLast |= base.checkedLast;
  for (auto check : base.checks) {
    Rebase(check, upcast);
    info.checks.push_back(std::move(check));
  }
}

}  // namespace engine
