/*
 * Names each result by a chained SHA-256 key and stores it as one encoded map in a file of that
 * name. FindOrMake looks the key up, and on a miss runs the work and keeps what it gave. A damaged
 * file counts as a miss, and is then overwritten.
 */
#include "bake/cache.h"

#include <openssl/sha.h>

#include "engine/storage/files.h"

namespace bake {
using engine::Value;
namespace {

// The length before a text and the ';' after a value keep different values from being spelled
// alike: "a", "bc" holds 1:a and 2:bc, while "ab", "c" holds 2:ab and 1:c.
void Spell(const Value& value, std::string& out) {
  out += static_cast<char>('a' + static_cast<int>(value.GetKind()));
  if (value.IsList()) {
    for (const Value& item : value.Items()) Spell(item, out);
  } else if (value.IsMap()) {
    for (const auto& [key, member] : value.Members()) {
      Spell(key, out);
      Spell(member, out);
    }
  } else {
    out += fmt::format("{}:{}", value.AsText().size(), value.AsText());
  }
  out += ';';
}

}  // namespace

Key& Key::Add(std::string_view bytes) {
  // The previous digest goes in front, so order and borders count: adding "a" and then "b" differs
  // from adding "ab".
  const std::string chained = _hex + std::string(bytes);
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(chained.data()), chained.size(), digest.data());
  _hex = fmt::format("{:02x}", fmt::join(digest, ""));
  return *this;
}

Key& Key::AddValue(const Value& value) {
  std::string spelled;
  Spell(value, spelled);
  return Add(spelled);
}

std::optional<Entries> Cache::Find(const Key& key) const {
  const auto bytes = engine::TryReadFile(_folder / key.Hex());
  if (!bytes) return std::nullopt;
  try {
    const Value kept = Value::Decode(*bytes);
    Entries entries;
    for (const auto& [name, content] : kept.Members()) entries[name] = content.AsText();
    return entries;
  } catch (const engine::ContentError&) {
    return std::nullopt;
  }
}

void Cache::Keep(const Key& key, const Entries& entries) const {
  engine::WriteFile(_folder / key.Hex(), Value::Map({entries.begin(), entries.end()}).Encode());
}

Entries Cache::FindOrMake(const Key& key, const std::function<Entries()>& make) const {
  auto entries = Find(key);
  // No lock is held, so two threads that miss together both do the work. When `make` throws,
  // nothing is kept.
  if (!entries) Keep(key, entries.emplace(make()));
  return std::move(*entries);
}

}  // namespace bake
