/*
 * Builds the tree of machines and states for one layer from its description, and works out how a
 * state's blend is shared among its clips. ReadLayer makes two passes over the same description:
 * ReadState creates the nodes, then Link turns the written transitions into pointers between them.
 * Those pointers and the parent links are plain ones into the tree, so the root must outlive
 * whoever follows them. Nodes sit behind unique_ptr, which keeps their addresses fixed while the
 * lists of children grow. Weight reads the blend's parameters anew at each call.
 */
#include "engine/animation/graph_state.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/core/codec.h"

namespace engine {
namespace {

constexpr std::string_view kStateKeys[] = {"on", "then", "behaviours", "clear", "tag", "speed", "blend"};
constexpr std::string_view kMachineKeys[] = {"on", "then", "behaviours", "clear", "states", "entry"};

class GraphReader {
 public:
  GraphReader(float fade, NodePose& pose, std::span<const Ref<ClipSource>> sources, Reader& reader)
      : _fade(fade), _pose(pose), _sources(sources), _reader(reader) {}

  std::unique_ptr<GraphState> ReadState(std::string name, const Value& description, const GraphState* parent) {
    auto state = std::make_unique<GraphState>();
    // The path is built before the name is moved away.
    state->path = parent ? fmt::format("{}.{}", parent->path, name) : name;
    state->name = std::move(name);
    state->parent = parent;
    state->clears = ReadAs<std::vector<std::string>>(description["clear"], _reader);
    state->behaviours = ReadAs<decltype(state->behaviours)>(description["behaviours"], _reader);
    // A root is read as a machine even without "states", and then fails there for having none.
    !parent || description.Find("states") ? ReadMachine(*state, description) : ReadMotions(*state, description);
    return state;
  }

  // A second pass, since a transition may lead to a state that is written later.
  void Link(GraphState& state, const Value& description) {
    // A machine's own `on` looks among its children first. A plain state has none, so the search
    // starts at its parent, which it must have, since a root is a machine by now.
    const GraphState& scope = state.IsMachine() ? state : *state.parent;
    state.on = ReadTransitions(description["on"], scope, std::nullopt);
    // A plain state's `then` waits for normalized time 1, its end, unless the target gives an
    // `at`. A machine's has no such time, as it applies at the exit.
    const auto end = state.IsMachine() ? std::nullopt : std::optional(1.f);
    if (state.parent) state.then = ReadTransitions(description["then"], *state.parent, end);
    state.entry = ReadTransitions(description["entry"], scope, std::nullopt);
    for (const GraphTransition& entry : state.entry) {
      // Rejects "exit", which is null, and the machine itself; a state deeper down is allowed.
      if (!entry.to || entry.to == &state || !entry.to->IsInside(state)) {
        throw ContentError(description["entry"], "an entry must lead to one of the machine's own states");
      }
    }
    for (const auto& child : state.children) Link(*child, description["states"][child->name]);
  }

 private:
  void ReadMachine(GraphState& machine, const Value& description) {
    for (const auto& [key, value] : description.Members()) {
      // The root alone takes a "weight", and it has no "then", as nothing lies outside it to go on
      // to.
      const bool known = machine.parent ? std::ranges::count(kMachineKeys, key) > 0
                                        : key == "weight" || (key != "then" && std::ranges::count(kMachineKeys, key));
      if (!known) throw ContentError(value, fmt::format("a machine has no \"{}\"", key));
    }
    for (const auto& [name, child] : description["states"].Members()) {
      machine.children.push_back(ReadState(name, child, &machine));
    }
    if (machine.children.empty()) throw ContentError(description, fmt::format("\"{}\" has no states", machine.path));
  }

  void ReadMotions(GraphState& state, const Value& description) {
    state.tag = description["tag"].AsText();
    if (const Value& speed = description["speed"]; speed.IsNumber()) {
      state.speed = speed.AsFloat();
      if (state.speed < 0) throw ContentError(speed, "a state cannot play backwards");
    } else {
      state.speedParameter = speed.AsText();
    }
    const Value* blend = description.Find("blend");
    // Without a blend the description is itself the clip, so the state's own keys are passed along
    // with it.
    if (!blend) return state.motions.push_back({{state.name, description, _pose, _reader, _sources, kStateKeys}});

    for (const auto& [key, value] : description.Members()) {
      if (std::ranges::count(kStateKeys, key) == 0) throw ContentError(value, key + " belongs in the blend's clips");
    }
    state.blendedBy = ReadAs<std::vector<std::string>>(blend->At("by"), _reader);
    for (const auto& [key, clip] : blend->Members()) {
      if (key == "by") continue;
      std::istringstream stream(key);
      const std::vector<float> at{std::istream_iterator<float>(stream), {}};
      // With two parameters in `by`, the key "0.5 1" puts the clip at (0.5, 1). With one, y stays
      // 0, as it does for the point in Weight.
      if (at.empty() || at.size() > 2 || at.size() != state.blendedBy.size()) {
        throw ContentError(clip, "expected a number for each of the blend's one or two parameters");
      }
      state.motions.push_back({{state.name, clip, _pose, _reader, _sources}, {at[0], at.size() > 1 ? at[1] : 0}});
    }
    if (state.motions.empty()) throw ContentError(*blend, "the blend has no clips");
  }

  // One target, or a map from conditions to targets.
  std::vector<GraphTransition> ReadTransitions(const Value& written, const GraphState& scope, std::optional<float> at) {
    // A single target gets no conditions, so Hold is true for it.
    if (written.IsText() || written.Find("to")) return {ReadTarget(written, scope, at)};
    std::vector<GraphTransition> transitions;
    for (const auto& [condition, target] : written.Members()) {
      transitions.push_back(ReadTarget(target, scope, at));
      transitions.back().when = AnimatorCondition::ReadAll(Value(condition).LocateAt(target));
    }
    return transitions;
  }

  GraphTransition ReadTarget(const Value& target, const GraphState& scope, std::optional<float> at) const {
    GraphTransition transition{
        .to = Resolve(target.IsText() ? target : target.At("to"), scope), .fade = _fade, .at = at};
    if (target.IsText()) return transition;
    for (const auto& [key, value] : target.Members()) {
      if (key == "fade") {
        transition.fade = value.AsFloat();
      } else if (key == "at") {
        transition.at = value.AsFloat();
      } else if (key != "to") {
        throw ContentError(value, fmt::format("a transition has no \"{}\"", key));
      }
    }
    return transition;
  }

  // "State" or "Machine.State", in the nearest machine that has it.
  static const GraphState* Resolve(const Value& name, const GraphState& scope) {
    if (name.AsText() == "exit") return nullptr;
    for (const GraphState* machine = &scope; machine; machine = machine->parent) {
      // For "Run" written in "Base.Move" this tries "Base.Move.Run" and then "Base.Run". The
      // prefix keeps a bare name from matching a state nested deeper.
      if (const GraphState* found = machine->Find(StringHash(machine->path + '.' + name.AsText()))) return found;
    }
    throw ContentError(name, fmt::format("there is no state \"{}\"", name.AsText()));
  }

  float _fade;
  NodePose& _pose;
  std::span<const Ref<ClipSource>> _sources;
  Reader& _reader;
};

// Falls from 1 at the motion's own point to 0 at each of the others.
float Influence(const GraphState::Motion& motion, std::span<const GraphState::Motion> all, Vec2 point) {
  float influence = 1;
  for (const auto& other : all) {
    const Vec2 way = other.at - motion.at;
    // For clips at 0, 2 and 6 and a point of 3, the one at 2 gets min(1.5, 0.75), the one at 6
    // gets 0.25, and the one at 0 falls below 0 and is clamped. Clips at the same place are
    // skipped, since a `way` of no length would divide by 0.
    if (way != Vec2(0)) influence = std::min(influence, 1 - glm::dot(point - motion.at, way) / glm::dot(way, way));
  }
  return Clamp01(influence);
}

}  // namespace

std::unique_ptr<GraphState> GraphState::ReadLayer(std::string name, const Value& description, float fade,
                                                  NodePose& pose, std::span<const Ref<ClipSource>> sources,
                                                  Reader& reader) {
  GraphReader graph(fade, pose, sources, reader);
  auto root = graph.ReadState(std::move(name), description, nullptr);
  graph.Link(*root, description);
  return root;
}

const GraphState* GraphState::Find(int32_t hash) const {
  // By bare name the first match wins, parents before children; a full path tells equal names
  // apart.
  if (StringHash(path) == hash || StringHash(name) == hash) return this;
  for (const auto& child : children) {
    if (const GraphState* found = child->Find(hash)) return found;
  }
  return nullptr;
}

float GraphState::Weight(const Motion& motion, const AnimatorParameters& parameters) const {
  // Comes first because a state without a blend has no blendedBy to index.
  if (motions.size() == 1) return 1;
  const Vec2 point(parameters.Get(blendedBy[0]), blendedBy.size() > 1 ? parameters.Get(blendedBy[1]) : 0);
  float total = 0;
  for (const Motion& other : motions) total += Influence(other, motions, point);
  // The clip nearest to the point has an influence of at least 0.5, so the total is above 0.
  return Influence(motion, motions, point) / total;
}

}  // namespace engine
