// Destroys a node when a flow ends, whether it completes, fails or is cancelled.
#pragma once

#include "engine/scene/component.h"
#include "painting/names.h"

namespace Tintwork {

class DestroyAtExit {
 public:
  explicit DestroyAtExit(Node& node) : _node(node) {}
  DestroyAtExit(const DestroyAtExit&) = delete;
  DestroyAtExit& operator=(const DestroyAtExit&) = delete;
  ~DestroyAtExit() { Destroy(_node); }

 private:
  Ref<Node> _node;
};

}  // namespace Tintwork
