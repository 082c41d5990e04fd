/*
 * Builds, searches and edits the document tree, and turns its texts into numbers and flags on
 * request. The typed getters go through Expect, which lets Null pass, so an absent key read with
 * operator[] acts as an empty text, list or map. Whatever does not suit ends in a ContentError,
 * whose message starts with the place that Locate stored in the value.
 */
#include "engine/core/value.h"

#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars takes no leading plus, so "+5" is cut to "5" first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up: "12px" stops at the "p" and gives nothing. from_chars also
  // reads "inf" and "nan" as doubles, which isfinite turns away.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string Located(const Value& where, std::string_view problem) {
  const std::string place = where.Where();
  return place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem);
}

}  // namespace

ContentError::ContentError(const Value& where, std::string_view problem) : runtime_error(Located(where, problem)) {}

Value::Value() = default;
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
  Value list;
  list._kind = Kind::List;
  list._items = std::move(items);
  return list;
}

Value Value::Map(std::vector<Member> members) {
  Value map;
  map._kind = Kind::Map;
  map._members = std::move(members);
  return map;
}

Value Value::Map() { return Map({}); }

// Keeps ten significant digits, so 0.1 + 0.2 is stored as "0.3" and a third as "0.3333333333".
Value Value::Number(double number) { return fmt::format("{:.10g}", number); }

void Value::Expect(Kind kind, std::string_view what) const {
  if (_kind == kind || _kind == Kind::Null) return;
  throw ContentError(*this, IsText() ? fmt::format("expected {}, not \"{}\"", what, _text)
                                     : fmt::format("expected {}, not a {}", what, IsList() ? "list" : "map"));
}

bool Value::IsNumber() const { return IsText() && Parse<double>(_text); }

const std::string& Value::AsText() const {
  Expect(Kind::Text, "a single value");
  return _text;
}

double Value::AsDouble() const {
  // Null arrives here as an empty text, which does not parse, so a missing number throws and does
  // not read as 0.
  if (const auto number = Parse<double>(AsText())) return *number;
  throw ContentError(*this, fmt::format("expected a number, not \"{}\"", _text));
}

int Value::AsInt() const {
  if (const auto number = Parse<int>(AsText())) return *number;
  throw ContentError(*this, fmt::format("expected a whole number, not \"{}\"", _text));
}

bool Value::AsBool() const {
  if (AsText() == "true" || _text == "false") return _text == "true";
  throw ContentError(*this, fmt::format("expected true or false, not \"{}\"", _text));
}

const std::vector<Value>& Value::Items() const {
  Expect(Kind::List, "a list");
  return _items;
}

const std::vector<Value::Member>& Value::Members() const {
  Expect(Kind::Map, "a map");
  return _members;
}

const Value* Value::Find(std::string_view key) const {
  // Other kinds have no members, so they find nothing and do not throw. Of duplicate keys given to
  // Map, the first wins.
  for (const auto& [name, value] : _members) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
  // Static, so that the returned reference outlives the call. It has no place, so an error raised
  // through it names no file or line; At reports the map's own place.
  static const Value kNull;
  const Value* found = Find(key);
  return found ? *found : kNull;
}

const Value& Value::At(std::string_view key) const {
  if (const Value* found = Find(key)) return *found;
  throw ContentError(*this, fmt::format("\"{}\" is missing", key));
}

void Value::Add(Value item) {
  Expect(Kind::List, "a list");
  // Null passed the check above, and becomes a list with its first item.
  _kind = Kind::List;
  _items.push_back(std::move(item));
}

void Value::Set(std::string_view key, Value value) {
  Expect(Kind::Map, "a map");
  _kind = Kind::Map;
  for (auto& member : _members) {
    if (member.first != key) continue;
    member.second = std::move(value);
    return;
  }
  _members.emplace_back(key, std::move(value));
}

Value& Value::Locate(std::shared_ptr<const std::string> file, int line) {
  _file = std::move(file);
  _line = line;
  return *this;
}

std::string Value::Where() const { return _file ? fmt::format("{}:{}", *_file, _line) : std::string(); }

}  // namespace engine
