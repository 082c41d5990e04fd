// A dictionary from a key to a list of values, which can be taken out. Fetching a missing key throws KeyNotFoundError.
#pragma once

#include <fmt/format.h>
#include <map>
#include <vector>

#include "foundation/generic/errors.h"

namespace Vyx::Generic {

template <class Key, class Value>
class MultiValueDictionary : public std::map<Key, std::vector<Value>> {
 public:
  void Add(const Key& key, Value value) { (*this)[key].push_back(std::move(value)); }

  std::vector<Value> FetchAll(const Key& key) { return std::move(this->extract(Require(key)).mapped()); }

  Value FetchFirst(const Key& key) {
    const auto entry = Require(key);
    Value first = std::move(entry->second.at(0));
    entry->second.erase(entry->second.begin());
    if (entry->second.empty()) this->erase(entry);
    return first;
  }

 private:
  auto Require(const Key& key) {
    const auto entry = this->find(key);
    if (entry == this->end()) throw KeyNotFoundError(fmt::format("The key '{}' was not present", key));
    return entry;
  }
};

}  // namespace Vyx::Generic
