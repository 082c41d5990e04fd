// A state of an animator, or a machine that holds states; a layer's root is one too.
#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

struct GraphState;

struct GraphTransition {
  AnimatorParameters::Conditions when;
  const GraphState* to = nullptr;  // null for the machine's exit
  float fade = 0;                  // seconds
  std::optional<float> at;         // the normalized time that it waits for
};

struct GraphState {
  // One clip of a blend, and the parameters' values at which it shows alone.
  struct Motion {
    AnimationClip clip;
    Vec2 at{0};
  };

  // `fade` is for the transitions that name none. Throws ContentError.
  static std::unique_ptr<GraphState> ReadLayer(std::string name, const Value& description, float fade, NodePose& pose,
                                               std::span<const Ref<ClipSource>> sources, Reader& reader);

  bool IsMachine() const { return !children.empty(); }
  // Also true of itself.
  bool IsInside(const GraphState& machine) const { return this == &machine || (parent && parent->IsInside(machine)); }
  // Itself or the first below it with this hash of its name or full path.
  const GraphState* Find(int32_t hash) const;
  // A motion's share of the blend.
  float Weight(const Motion& motion, const AnimatorParameters& parameters) const;

  std::string name;
  std::string path;
  std::string tag;
  const GraphState* parent = nullptr;
  std::vector<std::unique_ptr<GraphState>> children;
  std::vector<Motion> motions;
  std::vector<std::string> blendedBy;
  float speed = 1;
  std::string speedParameter;
  std::vector<GraphTransition> on;
  std::vector<GraphTransition> then;   // at a state's end, or at a machine's exit
  std::vector<GraphTransition> entry;  // to where a machine starts, if not at its first state
  std::vector<std::string> clears;
  std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

}  // namespace engine
