// The small language inside `${...}`: names, arithmetic, comparisons and a few functions (docs/content/documents.md).
#pragma once

#include "engine/core/value.h"

namespace bake {

// The names that an expression can see: a map of them, and then those of the scope around it.
struct Scope {
  const engine::Value* Find(std::string_view name) const;

  engine::Value names;
  const Scope* outer = nullptr;
};

// Fills in every `${...}` of a text. A text that is one expression and no more becomes its value, even a list or a map.
engine::Value Substitute(const engine::Value& text, const Scope& scope);

// Nothing, "", "false", "0" and an empty list or map are false.
bool IsTrue(const engine::Value& value);

}  // namespace bake
