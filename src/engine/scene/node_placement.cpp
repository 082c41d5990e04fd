#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) Moved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) Moved();
}

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Node::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

const Mat4& Node::WorldMatrix() const {
  if (_worldIsStale) {
    Mat4 local = glm::mat4_cast(_rotation);
    for (int i = 0; i < 3; ++i) local[i] *= _scale[i];
    local[3] = Vec4(_position, 1);
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
  }
  return _world;
}

// Undoes one level at a time, so that an axis scaled to nothing gives 0 where an inverse matrix would give NaN.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  Vec3 point = glm::inverse(_rotation) * ((_parent ? _parent->ToLocal(worldPoint) : worldPoint) - _position);
  for (int i = 0; i < 3; ++i) point[i] = _scale[i] == 0 ? 0 : point[i] / _scale[i];
  return point;
}

// A stale node has only stale nodes below it, so the walk can stop there.
void Node::Moved() {
  if (std::exchange(_worldIsStale, true)) return;
  for (const auto& child : _children) child->Moved();
}

}  // namespace engine
