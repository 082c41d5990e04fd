/*
 * Keeps the tree of nodes and components: ownership, lookups by name or type, and moves within the
 * tree. A node in a scene is owned by one list, its parent's children or the scenes' roots, and a
 * move takes it out with Detach and puts it back. Create and SetParent go through Scenes::Insert,
 * which renews placement and lifecycle, while SetActive and Attach call Lifecycle::Refresh
 * themselves. Destroyed nodes can still be in the lists, so lookups and indices step over them.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_info.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"

namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

// Defined here because the header only forward-declares Component, and deleting the owned
// components needs the complete type.
Node::~Node() = default;

Node& Node::Create(std::string name, Node* parent) {
  return Use<Scenes>().Insert(std::make_unique<Node>(std::move(name)), parent);
}

std::string Node::Path() const { return _parent ? _parent->Path() + "/" + name : name; }

Node& Node::Root() { return _parent ? _parent->Root() : *this; }

void Node::SetParent(Node* parent, bool keepWorld) {
  if (parent == _parent || IsDestroyed()) return;
  if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  if (!_inScene) throw std::logic_error(Path() + " is a template, and cannot be moved");
  // The world placement and the root are read before Detach, which clears _parent and with it the
  // way to both.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  // The flag counts on roots only, so a node that leaves a kept tree to become a root has to take
  // it along.
  _kept = Root()._kept;
  auto self = Detach();
  if (keepWorld) {
    const Vec3 outer = parent ? parent->Scale() : Vec3(1);
    // World scale over the new parent's: 6 below a parent of 2 becomes 3. Where the parent's axis
    // is 0 there is nothing to divide by, and the local value stays.
    for (int i = 0; i < 3; ++i) _scale[i] = outer[i] == 0 ? _scale[i] : scale[i] / outer[i];
    _position = parent ? parent->ToLocal(position) : position;
    _rotation = parent ? glm::inverse(parent->Rotation()) * rotation : rotation;
  }
  Use<Scenes>().Insert(std::move(self), parent);
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  for (const auto& child : _children) {
    if (!child->IsDestroyed()) children.emplace_back(*child);
  }
  return children;
}

size_t Node::ChildCount() const {
  return std::ranges::count_if(_children, [](const auto& child) { return !child->IsDestroyed(); });
}

Node& Node::Child(size_t index) const {
  size_t left = index;
  for (const auto& child : _children) {
    // The countdown runs for live children only: with a destroyed node, A and B in the list, index
    // 1 gives B.
    if (!child->IsDestroyed() && left-- == 0) return *child;
  }
  throw std::out_of_range(fmt::format("{} has no child number {}", Path(), index));
}

Ref<Node> Node::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const auto rest = [&](Node& next) { return slash == path.npos ? Ref(next) : next.Find(path.substr(slash + 1)); };
  if (first == "..") return _parent ? rest(*_parent) : nullptr;
  for (const auto& child : _children) {
    if (child->name != first || child->IsDestroyed()) continue;
    // Names may repeat, so a dead end moves on to the next child: if only the second of two
    // children "A" has a "B", "A/B" still finds it.
    if (auto found = rest(*child)) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view wanted) const {
  for (const auto& child : _children) {
    if (child->IsDestroyed()) continue;
    if (child->name == wanted) return *child;
    if (auto found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
  return _parent ? _parent->_children : Use<Scenes>()._roots;
}

size_t Node::SiblingIndex() const {
  size_t index = 0;
  for (const auto& sibling : Siblings()) {
    if (sibling.get() == this) break;
    index += sibling->IsDestroyed() ? 0 : 1;
  }
  return index;
}

void Node::SetSiblingIndex(size_t index) {
  auto& siblings = Siblings();
  Node* parent = _parent;
  // Detach clears _parent, but the node stays in the same list, so the parent is put back by hand
  // and no Refresh is needed.
  auto self = Detach();
  _parent = parent;
  // Counted with the node already taken out: moving A to 1 in A, B, C searches B, C, stops at C
  // and gives B, A, C.
  const auto place = std::ranges::find_if(siblings, [&](const auto& s) { return !s->IsDestroyed() && index-- == 0; });
  siblings.insert(place, std::move(self));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->_parent = this;
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  auto& siblings = Siblings();
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Reached by the root of a template: it has no parent, yet is not among the scenes' roots.
  if (entry == siblings.end()) throw std::logic_error(Path() + " is in no scene");
  auto self = std::move(*entry);
  siblings.erase(entry);
  _parent = nullptr;
  return self;
}

void Node::SetActive(bool active) {
  // Outside a scene only the flag is stored.
  if (std::exchange(_activeSelf, active) != active && _inScene) Use<Lifecycle>().Refresh(*this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  attached._node = this;
  // The order must be set before Refresh, since Lifecycle sorts created components by it.
  if (const TypeInfo* type = TypeOf(attached)) attached._order = type->order;
  if (IsDestroyed()) attached.MarkDestroyed();
  if (_active) Use<Lifecycle>().Refresh(attached);
  return attached;
}

// On a destroyed node the components stay reachable, since their destroy steps look for one another.
Object* Node::First(Test test) const {
  for (const auto& component : _components) {
    if (component->IsDestroyed() == IsDestroyed() && test(*component)) return component.get();
  }
  return nullptr;
}

std::vector<Object*> Node::Collect(Test test, Reach reach) const {
  std::vector<Object*> found;
  // The lambda gets itself as `self` to recurse. ActiveBelow goes by _activeSelf, not _active, so
  // it also works inside templates, and the starting node's own flag is not asked.
  const auto visit = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node._components) {
      if (component->IsDestroyed() == IsDestroyed() && test(*component)) found.push_back(component.get());
    }
    if (reach == Reach::Self) return;
    for (const auto& child : node._children) {
      if (child->_activeSelf || reach == Reach::AllBelow) self(self, *child);
    }
  };
  visit(visit, *this);
  return found;
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw EmptyRefError(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
