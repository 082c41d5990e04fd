// What the engine knows of a described class. Scene loading, cloning, injection, animation and bindings all read this;
// a class writes its description with Type<T> (type.h).
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace engine {

class Reader;

// The originals of one cloning, and their copies.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Finds a member, given the object that has it.
using Locator = std::function<void*(void*)>;

// What can be done with a field of one C++ type.
struct FieldKind {
  const std::type_info& type;
  void (*read)(const Value& value, void* field, Reader& reader);
  void (*copy)(const void* from, void* to, const CloneMap& clones);
  Value (*write)(const void* field);  // gives null for references and assets
  int numbers;                        // how many numbers an animation blends: 1 to 4, or 0 when it cannot
  Vec4 (*getNumbers)(const void* field);
  void (*setNumbers)(void* field, Vec4 numbers);
};

// In all of these, `self` points to an object of exactly the described class.
struct FieldInfo {
  std::string name;
  const FieldKind* kind;
  Locator locate;
  std::function<void(void* self)> changed;  // may be empty; whoever sets the field of a live object calls it
};

struct MethodInfo {
  std::string name;
  std::function<void(void* self, const Value& argument, Reader& reader)> invoke;
  void (*check)(const Value& argument, Reader& reader);  // throws for an argument that does not suit
};

// A property that the injection container sets. A Ref member takes the object; a shared_ptr member also shares `owner`.
struct DependencyInfo {
  std::string name;
  std::string registration;
  const std::type_info* type;
  Locator locate;
  void (*set)(void* member, Object* object, const std::shared_ptr<void>& owner);
};

struct TypeInfo {
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;

  // Sets the fields that the map names, and throws ContentError for an unknown one. Anything but a map is short for
  // the main field.
  void Read(const Value& value, void* self, Reader& reader) const;
  void Copy(const void* from, void* to, const CloneMap& clones) const;
  Value Write(const void* self) const;

  std::string fullName;  // written with dots
  std::string name;
  std::string mainField;
  int order = 0;
  std::unique_ptr<Object> (*create)() = nullptr;  // null unless it is a default-constructible Object
  std::vector<FieldInfo> fields;                  // these lists start with the base class's entries
  std::vector<MethodInfo> methods;
  std::vector<DependencyInfo> dependencies;
  std::vector<std::function<void(void* self, Reader& reader)>> checks;
  bool checkedLast = false;
};

template <class T>
class Type;

template <class T>
const TypeInfo& TypeOf();

// Every described type of the program.
class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  // Lets content name these classes.
  template <class... Types>
  void Add() {
    (TypeOf<Types>(), ...);
  }

  const TypeInfo& Keep(const std::type_info& type, TypeInfo info);
  const TypeInfo* Find(std::type_index type) const;
  // By its short name, or any longer tail of the full one. Among namesakes the first of `namespaces` that has one wins,
  // and then the engine's own. Throws ContentError, placed at `where`.
  const TypeInfo& Named(std::string_view name, std::span<const std::string> namespaces, const Value& where) const;

 private:
  std::unordered_map<std::type_index, TypeInfo> _types;
  std::unordered_multimap<std::string, const TypeInfo*> _byName;
};

// The description of an object's own class, null when that was never registered; and the `self` that goes with it.
const TypeInfo* TypeOf(const Object& object);
inline void* SelfOf(Object& object) { return dynamic_cast<void*>(&object); }
inline const void* SelfOf(const Object& object) { return dynamic_cast<const void*>(&object); }

namespace detail {

TypeInfo StartType(const std::type_info& type);
void Inherit(TypeInfo& info, const TypeInfo& base, void* (*upcast)(void*));

template <class Derived, class Base>
void* Upcast(void* self) {
  return static_cast<Base*>(static_cast<Derived*>(self));
}

}  // namespace detail

template <class T>
concept Described = requires { &T::Describe; };

}  // namespace engine
