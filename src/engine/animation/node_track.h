// One changing number of a clip, and how a channel's name and keys become such tracks.
#pragma once

#include "engine/animation/keys.h"
#include "engine/animation/node_pose.h"

namespace engine {

class Node;
class Reader;

struct NodeTrack {
  enum class Meaning { Absolute, Offset, Factor };

  // "x", "scale", "active", "Type.field" and so on.
  static bool IsChannel(std::string_view name);
  static std::vector<NodeTrack> Read(Node& node, const std::string& channel, const Value& keys,
                                     const ClipTiming& timing, NodePose& pose, Reader& reader);

  void Sample(NodePose& pose, float time, float weight) const;

  size_t property = 0;
  Curve curve;
  Meaning meaning = Meaning::Absolute;
};

}  // namespace engine
