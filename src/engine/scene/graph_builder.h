// Turns documents into nodes, and copies nodes. What it makes is in no scene yet, and no step of it has run.
// Bad content throws one ContentError with a line for each fault.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "engine/core/reader.h"
#include "engine/scene/component.h"

namespace engine {

class GraphBuilder {
 public:
  using Roots = std::vector<std::unique_ptr<Node>>;

  static Roots BuildScene(const Value& document, Package* package);
  // The root is in `into` before any field is read, so that a template may refer to itself.
  static void BuildTemplate(const Value& document, std::string_view defaultName, Package* package, Roots& into);
  static std::unique_ptr<Node> Clone(const Node& original);

 private:
  struct Unread {
    Component* component;
    const TypeInfo* type;
    const Value* fields;
  };

  explicit GraphBuilder(Package* package) : _reader(package) {}

  static std::unique_ptr<Node> CloneShape(const Node& original, CloneMap& clones);

  std::unique_ptr<Node> MakeNode(const Value& description, std::string_view defaultName);
  void SetProperty(Node& node, const std::string& key, const Value& value);
  void AddComponent(Node& node, std::string_view key, const Value& fields);
  void ReadFields(const Roots& roots);
  template <class Step>
  void Collecting(const Value& where, Step step);

  Reader _reader;
  std::vector<Unread> _unread;
  std::vector<std::string> _faults;
  std::set<std::string> _causes;  // what each fault says, without its place
};

}  // namespace engine
