// An interned identifier that ignores case and surrounding blanks. Comparing two costs one pointer comparison.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>

#include "foundation/generic/characters.h"
#include "foundation/generic/string_extensions.h"

namespace Vyx::Generic {

class StringID {
 public:
  StringID() : StringID("") {}
  StringID(const char* str) : StringID(std::string(str ? str : "")) {}
  StringID(const std::string& str) {
    const std::string key = KeyOf(str);
    _id = &Registry().try_emplace(key, Entry{str, key}).first->second;
  }

  static int RegistrySize() { return static_cast<int>(Registry().size()); }

  bool IsEmpty() const { return _id->LowcaseStr.empty(); }
  bool IsNotEmpty() const { return !IsEmpty(); }
  // As it was first spelled.
  const std::string& ToString() const { return _id->OrigStr; }
  operator const std::string&() const { return ToString(); }
  const std::string& ToLowcaseString() const { return _id->LowcaseStr; }

  size_t GetHashCode() const { return std::hash<const Entry*>()(_id); }
  int CompareTo(StringID other) const { return _id->LowcaseStr.compare(other._id->LowcaseStr); }
  bool operator==(const StringID&) const = default;
  bool operator<(StringID other) const { return CompareTo(other) < 0; }

 private:
  struct Entry {
    std::string OrigStr;
    std::string LowcaseStr;
  };

  // Lowered, and without white space of any script at its ends, so that a blank text is the empty identifier.
  static std::string KeyOf(const std::string& str) {
    const std::u32string lowered = Characters::Decode(StringExtensions::ToLower(str));
    const auto first = std::ranges::find_if_not(lowered, Characters::IsWhiteSpace);
    const auto last = std::ranges::find_if_not(lowered.rbegin(), lowered.rend(), Characters::IsWhiteSpace).base();
    return first < last ? Characters::Encode(std::u32string_view(first, last)) : std::string();
  }

  // It only grows, so an entry never moves.
  static std::unordered_map<std::string, Entry>& Registry() {
    static std::unordered_map<std::string, Entry> registry{{"", {}}};
    return registry;
  }

  const Entry* _id;
};

}  // namespace Vyx::Generic

template <>
struct std::hash<Vyx::Generic::StringID> {
  size_t operator()(Vyx::Generic::StringID id) const { return id.GetHashCode(); }
};
