// The objects of one kind that a service visits, in the order they joined. Members may join and leave during a visit.
#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace engine {

template <class T>
class Roster {
 public:
  void Add(T& member) { _members.emplace_back(member); }
  void Remove(const T& member) {
    for (auto& entry : _members) {
      if (entry == &member) entry = nullptr;
    }
  }

  // Skips destroyed members and those that join meanwhile. What a visit throws is logged, and the others go on.
  template <class Visit>
  void ForEach(Visit&& visit) {
    if (_visiting == 0) std::erase(_members, nullptr);
    ++_visiting;
    for (size_t i = 0, count = _members.size(); i < count; ++i) {
      T* member = _members[i].Get();
      if (member && !member->IsDestroyed()) Guarded(member, [&] { visit(*member); });
    }
    --_visiting;
  }

 private:
  std::vector<Ref<T>> _members;
  int _visiting = 0;
};

}  // namespace engine
