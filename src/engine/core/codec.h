// How each kind of field is read from content, copied into a clone and written back.
//
//   bool, numbers, string, Value   as they stand
//   enumerations                   by name (enum_table.h)
//   Vec2, Vec3, Vec4, Rect         a list; numbers left out keep their defaults; one number sets every component
//   Color                          "#rgb", "#rrggbb", "#rrggbbaa" or a list
//   Ref<T>                         a node's name or path, or "@template" (reader.h)
//   shared_ptr<T>                  an asset's name, or a described class written in place
//   unique_ptr<T>                  `TypeName` or `{TypeName: fields}`, for any registered subclass of T
//   vector, optional, map, pairs   of any of these; a single item is short for a list of one
//   a described class              a map of its fields
//   anything else                  has `static T Read(const Value&, Reader&)`, and `void Remap(const CloneMap&)` if it
//                                  holds Refs; or specialises Codec
#pragma once

#include <map>
#include <optional>

#include "engine/core/assets.h"
#include "engine/core/enum_table.h"

namespace engine {

// Throws when the list is longer than `numbers`. A shorter one leaves the rest untouched, so
// callers put the defaults in first.
void ReadNumbers(const Value& value, std::span<float> numbers);
Value WriteNumbers(std::span<const float> numbers);
Color ReadColor(const Value& value);
[[noreturn]] void ThrowNotA(const std::type_info& type, const Value& value);
// Throws logic_error when the object's type is not registered or has no `create`. `clones` leads
// from originals to their clones, for the references inside.
std::unique_ptr<Object> CloneObject(const Object& original, const CloneMap& clones);

// The first branch that fits wins, so their order matters: a type's own `Read` goes before its
// description. `Read` writes into a field that already has a value, which is how parts missing
// from the content can keep their defaults. Wrappers and containers have the specialisations
// below, which call back into `Codec` for what they hold.
template <class T>
struct Codec {
  static void Read(const Value& value, T& field, Reader& reader) {
    if constexpr (requires {
                    { T::Read(value, reader) } -> std::same_as<T>;
                  }) {
      field = T::Read(value, reader);
    } else if constexpr (Described<T>) {
      TypeOf<T>().Read(value, &field, reader);
    } else if constexpr (std::is_enum_v<T>) {
      const auto named = EnumFromName<T>(value.AsText());
      if (!named) ThrowNotA(typeid(T), value);
      field = *named;
    } else if constexpr (std::is_same_v<T, bool>) {
      field = value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      field = static_cast<T>(value.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
      field = static_cast<T>(value.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
      field = value.AsText();
    } else if constexpr (std::is_same_v<T, Color>) {
      field = ReadColor(value);
    } else if constexpr (std::is_same_v<T, Rect>) {
      // Filled from the field first, so that a short list changes just its start: [10, 20] moves a
      // rectangle and keeps its size.
      float numbers[] = {field.x, field.y, field.width, field.height};
      ReadNumbers(value, numbers);
      field = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else {
      // Reached by types that no branch above takes, so an unsupported field type fails to compile
      // instead of being skipped at run time.
      static_assert(std::is_same_v<T, Value>, "This type cannot be a field: see the list at the top of codec.h");
      field = value;
    }
  }

  static void Copy(const T& from, T& to, const CloneMap& clones) {
    if constexpr (requires { to.Remap(clones); }) {
      // The assignment leaves the references pointing at the originals; `Remap` then moves them
      // over to the clones, so it must come second.
      to = from;
      to.Remap(clones);
    } else if constexpr (Described<T>) {
      // A type that reads itself may hold state that its description does not list, so it is first
      // assigned whole. The copy by description then follows, to pass `clones` on to the described
      // fields.
      if constexpr (requires(Reader& reader) {
                      { T::Read(Value(), reader) } -> std::same_as<T>;
                    })
        to = from;
      TypeOf<T>().Copy(&from, &to, clones);
    } else {
      to = from;
    }
  }

  static Value Write(const T& field) {
    if constexpr (Described<T>) {
      return TypeOf<T>().Write(&field);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(field);
    } else if constexpr (std::is_same_v<T, bool>) {
      return field ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
      return Value::Number(static_cast<double>(field));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Value>) {
      return field;
    } else if constexpr (std::is_same_v<T, Color>) {
      return WriteNumbers({{field.r, field.g, field.b, field.a}});
    } else {
      return {};
    }
  }
};

template <glm::length_t N, class Number>
struct Codec<glm::vec<N, Number>> {
  using T = glm::vec<N, Number>;
  static void Read(const Value& value, T& field, Reader&) {
    // Goes through floats so that integer vectors share `ReadNumbers`; their fractions are cut off
    // on the way back, 2.7 to 2. Starting from the field keeps the components that a short list
    // omits.
    glm::vec<N, float> numbers = field;
    ReadNumbers(value, {&numbers.x, N});
    field = numbers;
  }
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
  static Value Write(const T& field) {
    const glm::vec<N, float> numbers = field;
    return WriteNumbers({&numbers.x, N});
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& field, Reader& reader) {
    const auto accepts = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
    // Empty text clears the reference. Otherwise the lookup gets both the test and the type, so it
    // can tell objects of another class apart.
    field = value.AsText().empty() ? nullptr : dynamic_cast<T*>(&reader.FindObject(value, accepts, typeid(T)));
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap& clones) {
    // A target that was cloned as well is swapped for its clone, so a copied tree refers to
    // itself. One outside the copied set is not in the map, and the reference to it is kept.
    const auto clone = clones.find(from.GetAnchor().Get());
    to = clone == clones.end() ? from : Ref<T>(dynamic_cast<T*>(clone->second));
  }
  static Value Write(const Ref<T>&) { return {}; }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(const Value& value, std::shared_ptr<T>& field, Reader& reader) {
    if constexpr (Described<T> && std::is_default_constructible_v<T>) {
      if (value.IsMap()) {
        // Reads into a new object, so fields that are left out get the class's defaults, not those
        // of an asset the field held before, which others may share.
        auto made = std::make_shared<std::remove_const_t<T>>();
        TypeOf<std::remove_const_t<T>>().Read(value, made.get(), reader);
        field = std::move(made);
        return;
      }
    }
    // Empty text means no asset. A name is looked for from the reader's package, and one that is
    // not found throws below instead of leaving null.
    field = value.AsText().empty() ? nullptr : TryLoad<T>(value.AsText(), reader.package);
    if (!field && !value.AsText().empty()) ThrowUnknownAsset(typeid(T), value);
  }
  // The clone shares the asset with the original, so a change made through one shows in the other.
  static void Copy(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const CloneMap&) { to = from; }
  static Value Write(const std::shared_ptr<T>&) { return {}; }
};

template <class T>
struct Codec<std::unique_ptr<T>> {
  static void Read(const Value& value, std::unique_ptr<T>& field, Reader& reader) {
    auto object = reader.ReadObject(value);
    // Checked while `object` still owns the result, so it is freed when this throws. For a map,
    // the error is given the fields under the type's name.
    if (!dynamic_cast<T*>(object.get())) ThrowNotA(typeid(T), value.IsMap() ? value.Members()[0].second : value);
    // The cast must succeed here, as it did above; after `release` nothing else owns the object.
    field.reset(dynamic_cast<T*>(object.release()));
  }
  static void Copy(const std::unique_ptr<T>& from, std::unique_ptr<T>& to, const CloneMap& clones) {
    // Unlike a shared asset, the object is copied, so original and clone each own one. The copy is
    // made through `Object`, which lets the registered type create the right subclass.
    to.reset(from ? dynamic_cast<T*>(CloneObject(dynamic_cast<const Object&>(*from), clones).release()) : nullptr);
  }
  static Value Write(const std::unique_ptr<T>&) { return {}; }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& field, Reader& reader) {
    field.reset();
    // Null content leaves it empty. Other content is read into a fresh `T{}`, so nothing of an
    // earlier value remains.
    if (!value.IsNull()) Codec<T>::Read(value, field.emplace(T{}), reader);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& clones) {
    to.reset();
    if (from) Codec<T>::Copy(*from, to.emplace(T{}), clones);
  }
  static Value Write(const std::optional<T>& field) { return field ? Codec<T>::Write(*field) : Value(); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& field, Reader& reader) {
    // The content replaces the default list and is not added to it.
    field.clear();
    const bool single = value.IsText() || value.IsMap();
    // A single text or map is viewed as a span of one, so `Jump` reads the same as `[Jump]`,
    // without copying the value.
    for (const Value& content : single ? std::span(&value, 1) : std::span(value.Items())) {
      T item{};
      Codec<T>::Read(content, item, reader);
      field.push_back(std::move(item));
    }
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& clones) {
    to.clear();
    for (const T& original : from) {
      T item{};
      Codec<T>::Copy(original, item, clones);
      to.push_back(std::move(item));
    }
  }
  static Value Write(const std::vector<T>& field) {
    Value list = Value::List();
    for (const T& item : field) list.Add(Codec<T>::Write(item));
    return list;
  }
};

// A map in content, held as std::map or, to keep the written order, as a vector of pairs.
template <class Container, class Key, class T>
struct MapCodec {
  static void Read(const Value& value, Container& field, Reader& reader) {
    field.clear();
    for (const auto& [name, content] : value.Members()) {
      std::pair<Key, T> entry{};
      // The key is read as a value of its own, so it may be an enum, say. It takes its location
      // from the content, for errors to point at.
      Codec<Key>::Read(Value(name).LocateAt(content), entry.first, reader);
      Codec<T>::Read(content, entry.second, reader);
      // Inserting at the end works for both containers. A vector keeps the written order and
      // repeated keys; a std::map sorts, and keeps the first of two equal keys.
      field.insert(field.end(), std::move(entry));
    }
  }
  static void Copy(const Container& from, Container& to, const CloneMap& clones) {
    to.clear();
    for (const auto& [key, original] : from) {
      std::pair<Key, T> entry{};
      Codec<Key>::Copy(key, entry.first, clones);
      Codec<T>::Copy(original, entry.second, clones);
      to.insert(to.end(), std::move(entry));
    }
  }
  static Value Write(const Container& field) {
    Value map = Value::Map();
    // Keys go through their codec as well, so an enum key is written by name.
    for (const auto& [key, item] : field) map.Set(Codec<Key>::Write(key).AsText(), Codec<T>::Write(item));
    return map;
  }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> : MapCodec<std::map<Key, T, Less>, Key, T> {};

// More specialised than the codec for vectors, so it is chosen for a vector of pairs, which is
// therefore read from a map and not from a list.
template <class Key, class T>
struct Codec<std::vector<std::pair<Key, T>>> : MapCodec<std::vector<std::pair<Key, T>>, Key, T> {};

// Reads one value of any field type, starting from `result`.
template <class T>
T ReadAs(const Value& value, Reader& reader, T result = T{}) {
  // What the content leaves out stays as passed in: a Vec3 of 1, 2, 3 read from [5] becomes 5, 2,
  // 3.
  Codec<T>::Read(value, result, reader);
  return result;
}

}  // namespace engine
