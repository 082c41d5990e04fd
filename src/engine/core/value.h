// A content document: a tree of texts, lists and ordered maps in which every entry knows its file and line.
// Numbers and flags are texts until someone asks for them as such.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/bytes.h"

namespace engine {

class Value;

// Bad content. The message starts with "file:line: " when the place is known.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
  ContentError(const Value& where, std::string_view problem);
};

class Value {
 public:
  enum class Kind : uint8_t { Null, Text, List, Map };
  using Member = std::pair<std::string, Value>;

  Value();
  Value(std::string text);
  Value(const char* text);
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  static Value List(std::vector<Value> items = {});
  static Value Map(std::vector<Member> members);
  static Value Map();
  static Value Number(double number);

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }
  bool IsNumber() const;

  // These throw ContentError for a value of another kind. Null passes as an empty text, list or map.
  const std::string& AsText() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  int AsInt() const;
  bool AsBool() const;
  const std::vector<Value>& Items() const;
  const std::vector<Member>& Members() const;

  const Value* Find(std::string_view key) const;
  // Null when the key is absent.
  const Value& operator[](std::string_view key) const;
  // Throws when the key is absent.
  const Value& At(std::string_view key) const;

  void Add(Value item);
  // Replaces the key's value in its place, or appends it.
  void Set(std::string_view key, Value value);

  Value& Locate(std::shared_ptr<const std::string> file, int line);
  Value& LocateAt(const Value& other) { return Locate(other._file, other._line); }
  // "file:line", or nothing.
  std::string Where() const;

  // The compact binary form that packages hold. Decode throws ContentError for damaged bytes.
  Bytes Encode() const;
  static Value Decode(ByteView bytes);

 private:
  friend class ValueWriter;

  void Expect(Kind kind, std::string_view what) const;

  Kind _kind = Kind::Null;
  int _line = 0;
  std::shared_ptr<const std::string> _file;
  std::string _text;
  std::vector<Value> _items;
  std::vector<Member> _members;
};

}  // namespace engine
