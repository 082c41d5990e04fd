/*
 * Compares the states active on each layer of an animator with those of the previous update, and
 * calls handlers for the differences. All states live in one map keyed by the hash of their full
 * path; curves, registrations and the first meeting with an unknown current state add to it. The
 * lists of active states are pointers into that map, which stay valid because std::map does not
 * move its elements and nothing here erases them.
 */
#include "foundation/engine_support/animator_state_handler.h"

#include "foundation/generic/errors.h"

namespace Vyx::Engine {

AnimatorStateHandler::Flag& AnimatorStateHandler::Flag::operator=(bool value) {
  // Kept here as well, since reading a Flag answers from this map and not from the animator. A
  // name never set reads as false.
  _owner._flags[_name] = value;
  _owner._animator->SetBool(_name, value);
  return *this;
}

AnimatorStateHandler::AnimatorStateHandler(Ref<engine::Animator> animator,
                                           const std::optional<std::vector<SpeedCurveParameters>>& curves)
    : _animator(animator), _updateSpeedFromCurves(curves.has_value()) {
  if (!curves) return;
  for (const auto& [name, curve] : *curves) {
    // try_emplace keeps the first entry and reports the clash, so a second curve for a name is
    // refused instead of silently dropped.
    if (!_states.try_emplace(StringHash(name), name, curve).second) throw ArgumentError("Two curves for " + name);
  }
}

AnimatorState& AnimatorStateHandler::Registered(const std::string& fullPath) {
  // A state that exists already keeps its curve and its handlers; a new one gets no curve.
  return _states.try_emplace(StringHash(fullPath), fullPath, std::nullopt).first->second;
}

AnimatorState& AnimatorStateHandler::Known(std::string_view fullPath) {
  const auto found = _states.find(StringHash(fullPath));
  if (found == _states.end()) throw KeyNotFoundError(fmt::format("Nothing is registered for {}", fullPath));
  return found->second;
}

void AnimatorStateHandler::AddEnterHandler(const std::string& fullPath, AnimationHandler handler) {
  Registered(fullPath).AddEnterHandler(std::move(handler));
}

void AnimatorStateHandler::AddLeaveHandler(const std::string& fullPath, AnimationHandler handler) {
  Registered(fullPath).AddLeaveHandler(std::move(handler));
}

void AnimatorStateHandler::AddHandler(const std::string& fullPath, AnimationHandler handler, float normalizedTime) {
  Registered(fullPath).AddHandler(normalizedTime, std::move(handler));
}

void AnimatorStateHandler::AddHandlerEveryTick(const std::string& fullPath, AnimationHandler handler) {
  Registered(fullPath).AddHandlerEveryTick(std::move(handler));
}

void AnimatorStateHandler::AddTaggedEnterHandler(std::string_view tag, AnimationHandler handler) {
  // Tags are not tied to registered states: the hash is compared when a state is entered or left,
  // so this may come before any state with the tag is known.
  _taggedEnterHandlers.push_back({StringHash(tag), std::move(handler)});
}

void AnimatorStateHandler::AddTaggedLeaveHandler(std::string_view tag, AnimationHandler handler) {
  _taggedLeaveHandlers.push_back({StringHash(tag), std::move(handler)});
}

bool AnimatorStateHandler::HasHandler(std::string_view fullPath, const AnimationHandler& handler) const {
  const auto found = _states.find(StringHash(fullPath));
  // Asking about an unknown state gives false, where the removals below throw.
  return found != _states.end() && found->second.HasHandler(handler);
}

void AnimatorStateHandler::RemoveHandler(std::string_view fullPath, const AnimationHandler& handler) {
  Known(fullPath).RemoveHandler(handler);
}

void AnimatorStateHandler::RemoveEnterHandler(std::string_view fullPath, const AnimationHandler& handler) {
  Known(fullPath).RemoveEnterHandler(handler);
}

void AnimatorStateHandler::RemoveLeaveHandler(std::string_view fullPath, const AnimationHandler& handler) {
  Known(fullPath).RemoveLeaveHandler(handler);
}

void AnimatorStateHandler::Update() {
  // The animator is tested again before each layer, because a handler run for the previous one may
  // have destroyed it.
  for (int layer = 0; _animator && !_animator->IsDestroyed() && layer < _animator->LayerCount(); ++layer) {
    UpdateLayer(layer);
  }
}

void AnimatorStateHandler::UpdateLayer(int layer) {
  const States active = ActiveStates(layer);
  // On the first update this list is empty, so each active state counts as entered.
  const States previous = _lastStates[layer];
  // The last state is the next one during a transition, so its curve already governs the speed.
  // Each layer writes the same field, and the highest layer has the final word.
  if (_updateSpeedFromCurves) _animator->speed = active.back()->Speed();

  // Leaving is handled before entering. If the lists go from Idle to Idle and Jump and then to
  // Jump, Jump is entered at the second update and Idle left at the third.
  for (AnimatorState* state : previous) {
    if (std::ranges::count(active, state) > 0) continue;
    FireTagged(_taggedLeaveHandlers, *state);
    state->Leave();
  }
  bool entered = false;
  for (AnimatorState* state : active) {
    if (std::ranges::count(previous, state) > 0) continue;
    FireTagged(_taggedEnterHandlers, *state);
    state->Enter();
    entered = true;
  }
  // Raised once for the layer, even if two states were entered in the same update.
  if (entered) OnTransitionBegin.Raise(*_animator, layer);

  // This comes after the enter handlers, so a state just entered can fire its early timed handlers
  // in the same update.
  for (AnimatorState* state : active) state->Update();
  _lastStates[layer] = active;
}

// The current state, and the next one if anything is known of it.
AnimatorStateHandler::States AnimatorStateHandler::ActiveStates(int layer) {
  const AnimatorStateInfo info = _animator->CurrentState(layer);
  AnimatorState* const current = Refresh(info);
  // An unknown current state is added with its hashes, which keeps the list from being empty and
  // lets tagged handlers match it.
  States active{current ? current : &_states.emplace(info.fullPathHash, info).first->second};
  if (!_animator->IsInTransition(layer)) return active;
  // The next state must follow the current one, since the speed is read from the back of the list.
  if (AnimatorState* const next = Refresh(_animator->NextState(layer))) active.push_back(next);
  return active;
}

AnimatorState* AnimatorStateHandler::Refresh(const AnimatorStateInfo& info) {
  const auto found = _states.find(info.fullPathHash);
  if (found == _states.end()) return nullptr;
  found->second.Info = info;
  // A state registered by path learns its tag only here; until then it holds -1, and handlers for
  // its tag would not match.
  found->second.TagHash = info.tagHash;
  return &found->second;
}

// The list is taken by value, so a handler may register more tagged handlers without upsetting the
// loop; these wait for the next occasion.
void AnimatorStateHandler::FireTagged(std::vector<TaggedHandler> handlers, const AnimatorState& state) {
  for (const auto& [tag, handler] : handlers) {
    if (tag == state.TagHash) handler();
  }
}

}  // namespace Vyx::Engine
