/*
 * Parses YAML with yaml-cpp and converts the tree recursively into engine values.
 */
#include "support/yaml.h"

#include <yaml-cpp/yaml.h>

namespace testing_support {
namespace {

engine::Value Convert(const YAML::Node& node) {
  static const auto file = std::make_shared<const std::string>("test.yaml");
  engine::Value value;
  // Numbers and booleans stay the text they were written as.
  if (node.IsScalar()) value = node.Scalar();
  if (node.IsSequence()) value = engine::Value::List();
  if (node.IsMap()) value = engine::Value::Map();
  // Scalars and nulls have no entries, so the recursion ends there.
  for (const auto& entry : node) {
    node.IsMap() ? value.Set(entry.first.Scalar(), Convert(entry.second)) : value.Add(Convert(entry));
  }
  // yaml-cpp counts lines from 0.
  return value.Locate(file, node.Mark().line + 1);
}

}  // namespace

engine::Value Yaml(const std::string& text) { return Convert(YAML::Load(text)); }

}  // namespace testing_support
