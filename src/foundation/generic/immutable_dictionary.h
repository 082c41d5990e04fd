// A read-only view of a dictionary that it shares with its maker, whose changes show through.
#pragma once

#include <map>
#include <memory>
#include <ranges>

#include "foundation/generic/errors.h"

namespace Vyx::Generic {

template <class Key, class Value>
class ImmutableDictionary {
 public:
  using Dictionary = std::map<Key, Value>;

  explicit ImmutableDictionary(std::shared_ptr<const Dictionary> dictionary) : _innerDicionary(std::move(dictionary)) {
    if (!_innerDicionary) throw ArgumentNullError("dictionary");
  }

  const Value& operator[](const Key& key) const {
    const auto found = _innerDicionary->find(key);
    if (found == end()) throw KeyNotFoundError("The key is not in the dictionary");
    return found->second;
  }
  auto Keys() const { return std::views::keys(*_innerDicionary); }
  auto Values() const { return std::views::values(*_innerDicionary); }
  int Count() const { return static_cast<int>(_innerDicionary->size()); }
  bool ContainsKey(const Key& key) const { return _innerDicionary->contains(key); }
  bool TryGetValue(const Key& key, Value& value) const {
    const bool held = ContainsKey(key);
    value = held ? (*this)[key] : Value{};
    return held;
  }

  auto begin() const { return _innerDicionary->begin(); }
  auto end() const { return _innerDicionary->end(); }

 private:
  std::shared_ptr<const Dictionary> _innerDicionary;
};

}  // namespace Vyx::Generic
