/*
 * Makes nodes in two passes, for documents and for copies alike. From a document, MakeNode first
 * makes all nodes and components and queues the fields in _unread; ReadFields then fills them, so
 * a field may refer to a node that stands later. Faults gather in Collecting and are thrown
 * together at the end. For a copy, CloneShape makes the objects and notes each pair, and Clone
 * then copies the fields.
 */
#include "engine/scene/graph_builder.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/core/codec.h"
#include "engine/scene/layer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

Value Without(const Value& map, std::string_view key) {
  auto members = map.Members();
  std::erase_if(members, [&](const auto& member) { return member.first == key; });
  // Keeps the place of the original map, so that faults still point into the document.
  return Value::Map(std::move(members)).LocateAt(map);
}

Node& Place(const Node& original, Node* parent, const std::function<void(Node&)>& adjust) {
  auto clone = GraphBuilder::Clone(original);
  clone->name += "(Clone)";
  // Comes before Insert, so that the creation steps already see the final placement.
  adjust(*clone);
  return Use<Scenes>().Insert(std::move(clone), parent);
}

}  // namespace

// Runs one step and turns its ContentError into a fault, so the steps after it still run and
// report theirs. Other exceptions pass through.
template <class Step>
void GraphBuilder::Collecting(const Value& where, Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    const bool located = std::string_view(error.what()).find(".yaml:") != std::string_view::npos;
    std::string fault = located ? error.what() : ContentError(where, error.what()).what();
    // A damaged asset that many places use is one fault, told at the first of them.
    const size_t place = fault.find(".yaml:");
    const size_t problem = place == fault.npos ? place : fault.find(": ", place);
    // "a.yaml:3: bad size" and "b.yaml:9: bad size" both leave ": bad size", so the second is not
    // added.
    if (_causes.insert(problem == fault.npos ? fault : fault.substr(problem)).second) {
      _faults.push_back(std::move(fault));
    }
  }
}

GraphBuilder::Roots GraphBuilder::BuildScene(const Value& document, Package* package) {
  GraphBuilder builder(package);
  Roots roots;
  for (const Value& description : document.At("nodes").Items()) roots.push_back(builder.MakeNode(description, "Node"));
  builder.ReadFields(roots);
  return roots;
}

void GraphBuilder::BuildTemplate(const Value& document, std::string_view defaultName, Package* package, Roots& into) {
  GraphBuilder builder(package);
  into.push_back(builder.MakeNode(document, defaultName));
  builder.ReadFields(into);
}

std::unique_ptr<Node> GraphBuilder::MakeNode(const Value& description, std::string_view defaultName) {
  auto node = std::make_unique<Node>(std::string(defaultName));
  for (const auto& [key, value] : description.Members()) {
    // Each key is collected by itself. Children come through here as well, so a fault deep in the
    // tree costs only its own key.
    Collecting(value, [&] {
      const bool isComponent = std::isupper(static_cast<unsigned char>(key[0])) || key.find('.') != std::string::npos;
      isComponent ? AddComponent(*node, key, value) : SetProperty(*node, key, value);
    });
  }
  return node;
}

void GraphBuilder::SetProperty(Node& node, const std::string& key, const Value& value) {
  if (key == "name") {
    node.name = value.AsText();
  } else if (key == "position") {
    node._position = ReadAs(value, _reader, Vec3(0));
  } else if (key == "rotation") {
    // A single value such as 90 is read as (0, 0, 90), a turn about z.
    node._rotation = FromEuler(value.IsText() ? Vec3(0, 0, value.AsFloat()) : ReadAs(value, _reader, Vec3(0)));
  } else if (key == "scale") {
    node._scale = ReadAs(value, _reader, Vec3(1));
  } else if (key == "active") {
    node._activeSelf = value.AsBool();
  } else if (key == "layer") {
    node.layer = LayerNamed(value.AsText());
  } else if (key == "tag") {
    node.tag = value.AsText();
  } else if (key == "children") {
    for (const Value& child : value.Items()) node.Adopt(MakeNode(child, "Node"));
  } else {
    throw ContentError(value, fmt::format("a node has no property \"{}\"", key));
  }
}

// A second component of one type is written "Type#2", since a map's keys must differ.
void GraphBuilder::AddComponent(Node& node, std::string_view key, const Value& fields) {
  // "Type#2" gives "Type". Without a '#' the find gives npos, which takes the whole key.
  const TypeInfo& type = _reader.TypeNamed(key.substr(0, key.find('#')), fields);
  auto object = type.create();
  if (!dynamic_cast<Component*>(object.get())) throw ContentError(fields, type.name + " is not a component");
  // Released only after the test above, so an object of a wrong type is still freed by its
  // pointer.
  Component& component = node.Attach(std::unique_ptr<Component>(static_cast<Component*>(object.release())));
  // Points into the document, which therefore has to outlive ReadFields.
  _unread.push_back({&component, &type, &fields});
}

void GraphBuilder::ReadFields(const Roots& roots) {
  _reader.roots = roots;
  for (const auto& [component, type, fields] : _unread) {
    _reader.node = &component->GetNode();
    Collecting(*fields, [&] {
      const Value* enabled = fields->Find("enabled");
      // Taken out of the map before the type reads the rest. The component is not created yet, so
      // this sets the flag and runs no step.
      if (enabled) component->SetEnabled(enabled->AsBool());
      enabled ? type->Read(Without(*fields, "enabled"), SelfOf(*component), _reader)
              : type->Read(*fields, SelfOf(*component), _reader);
    });
  }
  const bool allRead = _faults.empty();  // a check may rely on that
  // Moves the types marked checkedLast to the back, so their checks run after all others. Within
  // both parts the order of the document stays.
  std::ranges::stable_partition(_unread, [](const Unread& unread) { return !unread.type->checkedLast; });
  for (const auto& [component, type, fields] : allRead ? std::span(_unread) : std::span<Unread>()) {
    _reader.node = &component->GetNode();
    for (const auto& check : type->checks) Collecting(*fields, [&] { check(SelfOf(*component), _reader); });
  }
  if (!_faults.empty()) throw ContentError(fmt::format("{}", fmt::join(_faults, "\n")));
}

// Copies the tree and what the nodes themselves hold, but no component fields: those may refer to
// objects that are not copied yet. Fills `clones` with each original and its copy.
std::unique_ptr<Node> GraphBuilder::CloneShape(const Node& original, CloneMap& clones) {
  auto node = std::make_unique<Node>(original.name);
  node->tag = original.tag;
  node->layer = original.layer;
  node->_position = original._position;
  node->_rotation = original._rotation;
  node->_scale = original._scale;
  node->_activeSelf = original._activeSelf;
  clones[&original] = node.get();
  for (const auto& component : original._components) {
    // Of a live node, destroyed components are left out. A destroyed node had its components
    // marked with it, so there the marked ones are copied. The children below follow the same
    // rule.
    if (component->IsDestroyed() != original.IsDestroyed()) continue;
    const TypeInfo* type = TypeOf(*component);
    if (!type || !type->create) throw std::logic_error(component->Label() + " cannot be copied: it is not registered");
    Component& copy = node->Attach(std::unique_ptr<Component>(static_cast<Component*>(type->create().release())));
    copy.SetEnabled(component->IsEnabled());
    clones[component.get()] = &copy;
  }
  for (const auto& child : original._children) {
    if (child->IsDestroyed() == original.IsDestroyed()) node->Adopt(CloneShape(*child, clones));
  }
  return node;
}

std::unique_ptr<Node> GraphBuilder::Clone(const Node& original) {
  CloneMap clones;
  auto root = CloneShape(original, clones);
  // By now every copy exists, so a reference to something within the original can be turned to its
  // counterpart, wherever in the tree that is.
  for (const auto& [from, to] : clones) {
    if (const TypeInfo* type = TypeOf(*from)) type->Copy(SelfOf(*from), SelfOf(*to), clones);
  }
  return root;
}

Node& Instantiate(const Node& original, Node* parent) {
  return Place(original, parent, [](Node&) {});
}

Node& Instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
  return Place(original, parent, [&](Node& clone) {
    clone.SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // The parent's rotation times the local one has to give `rotation`. Under a parent turned by
    // 90 degrees, a wanted 90 about the same axis becomes no local turn.
    clone.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  });
}

Component& SameComponentOf(Node& clone, const Component& original) {
  // Matches by rank among components of one type. For the second of two, `earlier` is 1: the
  // clone's first lowers it to 0 and the next is returned. Destroyed ones do not count, since a
  // live node's copy lacks them.
  size_t earlier = 0;  // of the same type
  for (const auto& sibling : original.GetNode().Components()) {
    const Component& other = *sibling;
    if (&other == &original) break;
    earlier += typeid(other) == typeid(original) && !other.IsDestroyed() ? 1 : 0;
  }
  for (const auto& candidate : clone.Components()) {
    Component& other = *candidate;
    if (typeid(other) == typeid(original) && earlier-- == 0) return other;
  }
  throw EmptyRefError(original.Label() + " was not copied");
}

}  // namespace engine
