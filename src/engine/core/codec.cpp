/*
 * Holds the parts of the codecs that need no template: numbers, colours, a shared error and the
 * copying of registered objects. Content that does not fit throws a ContentError made from the
 * value, while an object that cannot be copied is a logic_error.
 */
#include "engine/core/codec.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace engine {

void ReadNumbers(const Value& value, std::span<float> numbers) {
  if (value.IsText()) return std::fill(numbers.begin(), numbers.end(), value.AsFloat());
  const auto& items = value.Items();
  if (items.size() > numbers.size()) throw ContentError(value, fmt::format("expected {} numbers", numbers.size()));
  for (size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].AsFloat();
}

Value WriteNumbers(std::span<const float> numbers) {
  Value list = Value::List();
  for (const float number : numbers) list.Add(Value::Number(number));
  return list;
}

Color ReadColor(const Value& value) {
  // Starting at 1 keeps a colour opaque when its alpha is left out.
  Vec4 channels(1);
  if (value.IsList()) {
    ReadNumbers(value, {&channels.x, 4});
    return Color::From(channels);
  }
  const std::string& text = value.AsText();
  // The short form has one digit a channel: "#fc0" gives 15/15, 12/15 and 0/15, so 1, 0.8 and 0.
  const size_t digits = text.size() == 4 ? 1 : 2;
  if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
    throw ContentError(value, fmt::format(R"(expected a colour such as "#ffcc00" (in quotes), not "{}")", text));
  }
  for (size_t at = 1, channel = 0; at < text.size(); at += digits, ++channel) {
    unsigned level = 0;
    const char* end = text.data() + at + digits;
    // A character that is not a hex digit stops the parse before `end`, as the last one of "#12g"
    // does.
    if (std::from_chars(text.data() + at, end, level, 16).ptr != end) ThrowNotA(typeid(Color), value);
    channels[static_cast<int>(channel)] = static_cast<float>(level) / (digits == 1 ? 15.f : 255.f);
  }
  return Color::From(channels);
}

void ThrowNotA(const std::type_info& type, const Value& value) {
  const std::string what = value.IsText() ? fmt::format("\"{}\"", value.AsText()) : "this";
  throw ContentError(value, fmt::format("{} is not a {}", what, TypeName(type)));
}

std::unique_ptr<Object> CloneObject(const Object& original, const CloneMap& clones) {
  const TypeInfo* type = TypeOf(original);
  if (!type || !type->create) throw std::logic_error(original.Label() + " cannot be copied: it is not registered");
  auto clone = type->create();
  type->Copy(SelfOf(original), SelfOf(*clone), clones);
  return clone;
}

}  // namespace engine
