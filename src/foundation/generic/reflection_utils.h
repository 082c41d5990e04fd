// Filling the described fields of an object from texts, and dumping them back. Include this header from sources only.
#pragma once

#include <charconv>
#include <map>
#include <optional>

#include "engine/core/type.h"
#include "foundation/generic/errors.h"
#include "foundation/generic/parse.h"
#include "foundation/generic/string_extensions.h"
#include "foundation/generic/utils.h"

namespace Vyx::Generic::ReflectionUtils {

using Dictionary = std::map<std::string, std::string>;
// Chooses the fields that take part; an empty one takes all.
using Selection = std::function<bool(const engine::FieldInfo&)>;

template <class T>
T CreateTypeInstance() {
  return T{};
}

// These two leave the variable alone when they fail.
template <class E>
bool TryParseEnum(E& variable, std::string_view value, bool ignoreCase) {
  const auto comparison = ignoreCase ? StringComparison::IgnoreCase : StringComparison::Ordinal;
  return Utils::Try([&] { variable = Generic::detail::ParseEnum<E>(value, comparison); });
}

template <class T>
bool TryConvertType(std::optional<std::string_view> from, T& to) {
  if (!from) return true;
  std::string_view text = StringExtensions::Trim(*from);
  if constexpr (std::is_same_v<T, std::string>) {
    to = *from;
    return true;
  } else if constexpr (std::is_same_v<T, bool>) {
    const bool isTrue = StringExtensions::EqualsIgnoreCase(text, "true");
    if (!isTrue && !StringExtensions::EqualsIgnoreCase(text, "false")) return false;
    to = isTrue;
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    to = number;
    return true;
  } else if constexpr (std::is_same_v<T, float>) {
    return Utils::Try([&] { to = Parse::ToFloat(text); });
  } else {
    return Utils::Try([&] { to = Parse::ToDouble(text); });
  }
}

namespace detail {

// Calls `visit` with the field as its own type, if that is among these or the plain ones.
template <class... Enums, class Visit>
bool VisitField(const engine::FieldInfo& field, void* obj, Visit visit) {
  const auto as = [&]<class F>(std::type_identity<F>) {
    if (field.kind->type != typeid(F)) return false;
    visit(*static_cast<F*>(field.locate(obj)));
    return true;
  };
  const auto anyOf = [&]<class... Fs>(std::type_identity<Fs>... types) { return (as(types) || ...); };
  return anyOf(std::type_identity<std::string>(), std::type_identity<bool>(), std::type_identity<int>(),
               std::type_identity<int64_t>(), std::type_identity<float>(), std::type_identity<double>(),
               std::type_identity<Enums>()...);
}

}  // namespace detail

// A text that does not convert gives its field the type's fresh value. A description does not tell an enumeration's
// names, so the caller lists the enumerations among the fields; a field of any other type throws ArgumentError.
template <class... Enums>
void InitObjectFromDictionary(const engine::TypeInfo& type, void* obj, const Dictionary& dict,
                              const Selection& bindingAttr = {}) {
  for (const engine::FieldInfo& field : type.fields) {
    const auto entry = dict.find(field.name);
    if (entry == dict.end() || (bindingAttr && !bindingAttr(field))) continue;
    const auto fill = [&]<class F>(F& member) {
      member = CreateTypeInstance<F>();
      if constexpr (std::is_enum_v<F>) {
        TryParseEnum(member, entry->second, true);
      } else {
        TryConvertType(entry->second, member);
      }
    };
    if (!detail::VisitField<Enums...>(field, obj, fill))
      throw ArgumentError(field.name + " cannot be made from a text");
  }
}

template <class... Enums, class T>
void InitObjectFromDictionary(T& obj, const Dictionary& dict) {
  InitObjectFromDictionary<Enums...>(engine::TypeOf<T>(), &obj, dict);
}

// A field that has no text form is dumped as an empty text.
inline void DumpObjectToDictionary(const engine::TypeInfo& type, void* obj, Dictionary& dict,
                                   const Selection& bindingAttr = {}) {
  for (const engine::FieldInfo& field : type.fields) {
    if (bindingAttr && !bindingAttr(field)) continue;
    std::string& text = dict[field.name];
    if (detail::VisitField<>(field, obj, [&](const auto& member) { text = fmt::to_string(member); })) continue;
    const engine::Value written = field.kind->write(field.locate(obj));
    text = written.IsText() ? written.AsText() : "";
  }
}

template <class T>
void DumpObjectToDictionary(T& obj, Dictionary& dict) {
  DumpObjectToDictionary(engine::TypeOf<T>(), &obj, dict);
}

}  // namespace Vyx::Generic::ReflectionUtils
