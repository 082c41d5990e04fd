/*
 * Turns written conditions into tests on named numbers, and keeps those numbers for the
 * transitions that ask. ReadAll parses a text once; Hold then tests the result against the stored
 * values. Testing and using up are separate steps: Spend only marks entries and ClearSpent removes
 * them, so ClearSpent has to run after everyone who should still see the value.
 */
#include "engine/animation/animator_parameters.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace engine {
namespace {

using Test = AnimatorCondition::Test;

AnimatorCondition ReadCondition(const std::string& text, const Value& where) {
  static const std::map<std::string, Test> kTests{
      {"==", Test::Equal}, {"!=", Test::Unequal}, {">", Test::Above}, {"<", Test::Below}};
  std::istringstream stream(text);
  const std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
  // The default test is "!= 0", so a bare name holds for any value but 0. Words are split at
  // spaces alone: "Speed>0.1" is one word with an operator in it and ends at the error below.
  if (words.size() == 1 && words[0].find_first_of("<>=!") == std::string::npos) return {words[0]};
  if (words.size() == 2 && words[0] == "not") return {words[1], Test::Equal};
  if (words.size() == 2 && words[0] == "take") return {.parameter = words[1], .takes = true};
  if (words.size() == 3 && kTests.contains(words[1])) {
    return {words[0], kTests.at(words[1]), Value(words[2]).LocateAt(where).AsFloat()};
  }
  throw ContentError(where, fmt::format("\"{}\" is not a condition", text));
}

}  // namespace

std::vector<AnimatorCondition> AnimatorCondition::ReadAll(const Value& text) {
  std::vector<AnimatorCondition> conditions;
  // An empty list holds whatever the values are, since Hold asks all_of it.
  if (text.AsText() == "else") return conditions;
  std::istringstream parts(text.AsText());
  for (std::string part; std::getline(parts, part, '&');) conditions.push_back(ReadCondition(part, text));
  if (conditions.empty()) throw ContentError(text, "the condition is empty");
  return conditions;
}

float AnimatorParameters::Get(std::string_view name) const {
  const auto found = _values.find(name);
  return found == _values.end() ? 0 : found->second.value;
}

void AnimatorParameters::Set(std::string_view name, float value, bool trigger) {
  // Replaces the whole entry, so a value set again after it was spent is unspent and outlives the
  // next ClearSpent.
  _values.insert_or_assign(std::string(name), Entry{value, trigger});
}

bool AnimatorParameters::Hold(const Conditions& conditions) const {
  return std::ranges::all_of(conditions, [this](const AnimatorCondition& condition) {
    const float value = Get(condition.parameter);
    if (condition.test == Test::Above) return value > condition.number;
    if (condition.test == Test::Below) return value < condition.number;
    // With Speed at 2, "!= 3" compares false with false and so holds.
    return (value == condition.number) == (condition.test == Test::Equal);
  });
}

bool AnimatorParameters::Spends(const AnimatorCondition& condition) const {
  const auto found = _values.find(condition.parameter);
  // A name that is not set has nothing to spend, even under "take".
  return found != _values.end() && (condition.takes || found->second.trigger);
}

bool AnimatorParameters::WouldSpend(const Conditions& conditions) const {
  return std::ranges::any_of(conditions, [this](const auto& condition) { return Spends(condition); });
}

void AnimatorParameters::Spend(const Conditions& conditions) {
  for (const AnimatorCondition& condition : conditions) {
    if (Spends(condition)) Spend(condition.parameter);
  }
}

void AnimatorParameters::Spend(std::string_view name) {
  if (const auto found = _values.find(name); found != _values.end()) found->second.spent = true;
}

void AnimatorParameters::ClearSpent() {
  std::erase_if(_values, [](const auto& entry) { return entry.second.spent; });
}

}  // namespace engine
