// An animator's named values, and the conditions that transitions put on them. Flags and triggers are 0 or 1, and a
// name that was never set is 0.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

struct AnimatorCondition {
  enum class Test { Equal, Unequal, Above, Below };

  // "Drag", "not Drag", "take ToRun", "Speed > 0.1" (or <, ==, !=), joined by "&"; "else" is no condition at all.
  static std::vector<AnimatorCondition> ReadAll(const Value& text);

  std::string parameter;
  Test test = Test::Unequal;
  float number = 0;
  bool takes = false;  // the transition clears the flag
};

class AnimatorParameters {
 public:
  using Conditions = std::vector<AnimatorCondition>;

  float Get(std::string_view name) const;
  void Set(std::string_view name, float value, bool trigger = false);
  void Clear() { _values.clear(); }

  bool Hold(const Conditions& conditions) const;
  // Whether passing these conditions uses up a trigger or a flag.
  bool WouldSpend(const Conditions& conditions) const;
  // What is spent stays set until ClearSpent, so that every layer sees it.
  void Spend(const Conditions& conditions);
  void Spend(std::string_view name);
  void ClearSpent();

 private:
  struct Entry {
    float value = 0;
    bool trigger = false;
    bool spent = false;
  };

  bool Spends(const AnimatorCondition& condition) const;

  std::map<std::string, Entry, std::less<>> _values;
};

}  // namespace engine
