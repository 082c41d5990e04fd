// The binary form of a Value. Numbers are variable-length, and a text is spelled out only at its first use: later uses
// give its index. A value is its kind, file and line, followed by its text, items or members.
#include <unordered_map>

#include "engine/core/value.h"

namespace engine {
namespace {

constexpr ByteView kMagic = "TVD1";
// Read calls itself for each level of nesting, so this bounds the stack that a document can use.
// The root is at depth 0.
constexpr int kMaxDepth = 200;

// Consumes `_rest` from the front, in the order in which ValueWriter emits. Bytes leave it through
// Take, which checks the length first.
class ValueReader {
 public:
  explicit ValueReader(ByteView bytes) : _rest(bytes) {
    if (Take(kMagic.size()) != kMagic) Fail();
  }

  Value Read(int depth) {
    if (depth > kMaxDepth) Fail();
    const size_t kind = Number();
    auto file = Text();
    const auto line = static_cast<int>(Number());
    Value value = Body(kind, depth);
    // ValueWriter gives an empty name to a value without a place, so such a value stays unlocated
    // here too.
    if (!file->empty()) value.Locate(std::move(file), line);
    return value;
  }

 private:
  [[noreturn]] static void Fail() { throw ContentError("the document is damaged"); }

  Value Body(size_t kind, int depth) {
    if (kind == static_cast<size_t>(Value::Kind::Null)) return {};
    if (kind == static_cast<size_t>(Value::Kind::Text)) return *Text();
    if (kind == static_cast<size_t>(Value::Kind::List)) {
      std::vector<Value> items;
      // Nothing is reserved from the count, so a false one runs out of bytes and fails before it
      // can claim much memory.
      for (size_t left = Number(); left > 0; --left) items.push_back(Read(depth + 1));
      return Value::List(std::move(items));
    }
    if (kind != static_cast<size_t>(Value::Kind::Map)) Fail();
    std::vector<Value::Member> members;
    for (size_t left = Number(); left > 0; --left) {
      const auto key = Text();
      members.emplace_back(*key, Read(depth + 1));
    }
    return Value::Map(std::move(members));
  }

  ByteView Take(size_t count) {
    if (count > _rest.size()) Fail();
    const ByteView taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  size_t Number() {
    size_t number = 0;
    // The low seven bits come first, and a byte under 0x80 ends the number: AC 02 gives 44 + (2 <<
    // 7) = 300. A fifth byte that still has its high bit set fails.
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = static_cast<uint8_t>(Take(1)[0]);
      number |= static_cast<size_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return number;
    }
    Fail();
  }

  std::shared_ptr<const std::string> Text() {
    const size_t index = Number();
    // An index equal to the table's size announces a new text, whose length and bytes follow. A
    // larger one points at nothing.
    if (index > _texts.size()) Fail();
    if (index == _texts.size()) _texts.push_back(std::make_shared<const std::string>(Take(Number())));
    return _texts[index];
  }

  ByteView _rest;
  std::vector<std::shared_ptr<const std::string>> _texts;
};

}  // namespace

// Stays outside the unnamed namespace, because the friend declaration in Value means a class of
// `engine` itself.
class ValueWriter {
 public:
  void Write(const Value& value) {
    Number(static_cast<size_t>(value._kind));
    Text(value._file ? std::string_view(*value._file) : std::string_view());
    Number(static_cast<size_t>(value._line));
    if (value.IsText()) Text(value._text);
    if (value.IsList() || value.IsMap()) Number(value._items.size() + value._members.size());
    for (const Value& item : value._items) Write(item);
    for (const auto& [key, member] : value._members) {
      Text(key);
      Write(member);
    }
  }

  Bytes bytes{kMagic};

 private:
  void Number(size_t number) {
    for (; number >= 0x80; number >>= 7) bytes += static_cast<char>(number | 0x80);
    bytes += static_cast<char>(number);
  }

  void Text(std::string_view text) {
    // The keys are views into the tree being written, which must stay unchanged until the writer
    // is done.
    const auto [entry, isNew] = _indices.try_emplace(text, _indices.size());
    Number(entry->second);
    if (!isNew) return;
    Number(text.size());
    bytes += text;
  }

  std::unordered_map<std::string_view, size_t> _indices;
};

Bytes Value::Encode() const {
  ValueWriter writer;
  writer.Write(*this);
  return std::move(writer.bytes);
}

Value Value::Decode(ByteView bytes) { return ValueReader(bytes).Read(0); }

}  // namespace engine
