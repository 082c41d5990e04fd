// A switch over a type that is known only at run time: `Do(Of<Fox>(), {Case<Animal>(...), Default(...)})`.
#pragma once

#include <functional>
#include <typeinfo>
#include <vector>

namespace Vyx::Generic::TypeSwitch {

// Matching a catch clause is the one test of derivation that the language offers without an object.
struct RuntimeType {
  template <class T>
  bool Is() const {
    try {
      throwPointer();
    } catch (T*) {
      return true;
    } catch (...) {
      return false;
    }
    return false;
  }

  const std::type_info* info;
  void (*throwPointer)();
};

template <class T>
RuntimeType Of() {
  return {&typeid(T), [] { throw static_cast<T*>(nullptr); }};
}

struct CaseInfo {
  bool IsDefault;
  const std::type_info* Target;
  bool (RuntimeType::*matches)() const;
  std::function<void(const RuntimeType&)> Action;
};

// The action is given the switched type.
template <class T>
CaseInfo Case(std::function<void(const RuntimeType&)> action) {
  return {false, &typeid(T), &RuntimeType::Is<T>, std::move(action)};
}

template <class T>
CaseInfo Case(std::function<void()> action) {
  return Case<T>([action = std::move(action)](const RuntimeType&) { action(); });
}

inline CaseInfo Default(std::function<void()> action) {
  return {true, nullptr, nullptr, [action = std::move(action)](const RuntimeType&) { action(); }};
}

// Runs the first case that is a default, or whose target is `source` or one of its bases.
inline void Do(const RuntimeType& source, const std::vector<CaseInfo>& cases) {
  for (const CaseInfo& entry : cases) {
    if (entry.IsDefault || (source.*entry.matches)()) return entry.Action(source);
  }
}

}  // namespace Vyx::Generic::TypeSwitch
