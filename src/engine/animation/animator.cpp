/*
 * Turns the written states into layers and drives them once per update. Bind builds a state graph
 * for each layer, and all layers share one set of parameters and one pose. An update takes
 * transitions, advances the clocks, poses the nodes and only then runs the collected notices,
 * which may call outside code.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace engine {
namespace {

// Parents come before their children, so behaviours are listed in the order of the graph from the
// root down.
void CollectBehaviours(const GraphState& state, std::vector<StateBehaviour*>& all) {
  for (const auto& behaviour : state.behaviours) all.push_back(behaviour.get());
  for (const auto& child : state.children) CollectBehaviours(*child, all);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::_states)
      .Field("on", &Animator::_on)
      .Field("entry", &Animator::_entry)
      .Field("behaviours", &Animator::_behaviours)
      .Field("layers", &Animator::_extraLayers)
      .Field("fade", &Animator::_fade)
      .Field("keep", &Animator::_keep)
      .Field("speed", &Animator::speed)
      .Field("rootMotion", &Animator::rootMotion)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("PlayState", &Animator::Restart)
      .Check(&Animator::Bind);
}

void Animator::Bind(Reader& reader) {
  auto sources = GetNode().GetAllInChildren<ClipSource>(true);
  // Clip sources below a nested animator belong to that one and are left out.
  std::erase_if(sources, [this](const Ref<ClipSource>& source) {
    return source.As<Component>()->GetNode().GetInParents<Animator>() != this;
  });

  std::vector<AnimatorLayer> layers;
  const auto add = [&](const std::string& name, const Value& description) {
    auto root = GraphState::ReadLayer(name, description, _fade, _pose, sources, reader);
    layers.emplace_back(std::ssize(layers), std::move(root), _parameters);
    if (const Value* weight = description.Find("weight")) layers.back().weight = weight->AsFloat();
  };
  add("Base Layer", Value::Map({{"states", *_states.value},
                                {"on", *_on.value},
                                {"entry", *_entry.value},
                                {"behaviours", *_behaviours.value}}));
  for (const auto& [name, description] : _extraLayers.value->Members()) add(name, description);
  // Replaced only at the end, so if reading a layer throws, the earlier layers remain.
  _layers = std::move(layers);
}

std::vector<AnimatorLayer>& Animator::Layers() {
  // Binds on first use, which lets other components call the animator before its OnCreate. While
  // `states` is null nothing is bound here, not even the extra layers.
  if (_layers.empty() && !_states.value->IsNull()) {
    Reader reader = _states.ReaderAt(GetNode());
    Bind(reader);
  }
  return _layers;
}

std::vector<StateBehaviour*> Animator::AllBehaviours() {
  std::vector<StateBehaviour*> all;
  for (const AnimatorLayer& layer : Layers()) CollectBehaviours(layer.Root(), all);
  return all;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  // Checked here, although the overload checks again, so that the error can show the name and not
  // just a hash.
  if (!HasState(state, layer)) return LogError("{} has no state \"{}\"", Label(), state);
  Play(StringHash(state), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, std::optional<float> normalizedTime) {
  const GraphState* state = Layer(layer).Root().Find(stateHash);
  if (!state) return LogError("{} has no state with the hash {}", Label(), stateHash);
  Layer(layer).Request(*state, normalizedTime);
}

void Animator::OnDisable() {
  Animated::OnDisable();
  // This runs both when the component is disabled and when its node is deactivated; a node that is
  // still active means the former, and everything is kept.
  if (GetNode().IsActive()) return;
  _parameters.Clear();
  for (AnimatorLayer& layer : _layers) layer.Reset();
}

void Animator::Update(float seconds) {
  AnimatorLayer::Notices notices;
  bool changed = false;
  for (AnimatorLayer& layer : Layers()) changed |= layer.TakeTransition(notices);
  // Comes before Pose samples the new state, while the place that the old clips reached is still
  // there to keep.
  if (changed && rootMotion) _pose.Settle(GetNode());
  // Waits until every layer has chosen, so that what one layer spends is not cleared before the
  // next has looked.
  _parameters.ClearSpent();
  for (AnimatorLayer& layer : _layers) layer.Advance(seconds * speed, notices);
  Pose();
  for (const auto& notice : notices) {
    // An earlier notice may have destroyed the animator; the remaining ones are then skipped.
    if (!IsDestroyed()) Guarded(this, [&] { notice(*this); });
  }
}

void Animator::Pose() {
  _pose.Begin(_keep);
  for (const AnimatorLayer& layer : _layers) {
    _clips.clear();
    layer.CurrentClips(_clips);
    layer.NextClips(_clips);
    for (const auto& [clip, weight, seconds] : _clips) {
      // With a fade a quarter done and a layer weight of 0.5, two single-clip states of full
      // weight get 0.75 * 0.5 = 0.375 and 0.25 * 0.5 = 0.125. Clips without weight are not
      // sampled.
      if (weight * layer.weight > 0) clip->Sample(_pose, seconds, weight * layer.weight);
    }
    _pose.EndLayer();
  }
  _pose.Apply();
}

}  // namespace engine
