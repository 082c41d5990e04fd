/*
 * Runs one state graph: TakeTransition decides where to go, and Advance then moves the clocks and
 * the fade. `_current` is the state being played and `_next` exists only during a fade, when it is
 * the one that transitions start from. Times are normalized, so 1 is one full pass of a state.
 * Behaviours and event calls are never run here but queued as notices, in the order in which they
 * should happen.
 */
#include "engine/animation/animator_layer.h"

namespace engine {
namespace {

// A state without a length is over in one update.
double Lasting(float length) { return std::max(length, 0.001f); }

}  // namespace

AnimatorLayer::AnimatorLayer(int index, std::unique_ptr<GraphState> root, AnimatorParameters& parameters)
    : _index(index), _root(std::move(root)), _parameters(&parameters) {
  // Gives `_current` a real state at once, so that it can be asked for before the first update.
  Reset();
}

void AnimatorLayer::Reset() {
  // Follows first children down to a state that is no machine, without testing entries, since that
  // could spend parameters. With `_started` off, the next TakeTransition enters properly and
  // announces it. Each machine needs at least one child.
  _current = {_root.get()};
  while (_current.state->IsMachine()) _current.state = _current.state->children.front().get();
  _next.reset();
  _requested.reset();
  _started = false;
}

AnimatorStateInfo AnimatorLayer::InfoOf(const Playing& playing) const {
  const GraphState& state = *playing.state;
  AnimatorStateInfo info{StringHash(state.path), StringHash(state.name), state.tag.empty() ? 0 : StringHash(state.tag),
                         static_cast<float>(playing.time)};
  for (const auto& motion : state.motions) {
    // The length is a weighted sum: clips of 1 s and 2 s with weights 0.75 and 0.25 give 1.25 s.
    // One looping clip makes the whole state loop.
    info.length += motion.clip.Length() * state.Weight(motion, *_parameters);
    info.loop = info.loop || motion.clip.IsLooping();
  }
  return info;
}

void AnimatorLayer::ClipsOf(const Playing& playing, float share, std::vector<AnimatorClipInfo>& clips) const {
  for (const auto& motion : playing.state->motions) {
    // All motions share the normalized time, so clips of different lengths stay in step: at 0.5, a
    // 1 s clip is at 0.5 s and a 2 s clip at 1 s.
    clips.push_back(
        {&motion.clip, share * playing.state->Weight(motion, *_parameters), playing.time * motion.clip.Length()});
  }
}

void AnimatorLayer::NextClips(std::vector<AnimatorClipInfo>& clips) const {
  if (_next) ClipsOf(*_next, Faded(), clips);
}

void AnimatorLayer::Request(const GraphState& state, std::optional<float> normalizedTime) {
  // A second request before the next update replaces the first.
  _requested = {&state, normalizedTime};
}

bool AnimatorLayer::TakeTransition(Notices& notices) {
  const auto requested = std::exchange(_requested, std::nullopt);
  const double time = requested ? requested->time.value_or(0) : 0;
  const bool starting = !std::exchange(_started, true);
  if (starting) {
    // `before` equals the starting time, so events that lie before that time do not count as
    // passed.
    _current = {&EntryOf(requested ? *requested->state : *_root), time, time};
    Announce(_current, true, notices);
  }

  const GraphState& state = *Newest().state;
  bool taken = true;
  // A request for a machine always gets through, as the newest state is never a machine. One for
  // the state already playing, without a time, is dropped, and the ordinary transitions get their
  // turn.
  if (requested && (starting || requested->time || requested->state != &state)) {
    if (!starting) Start({&EntryOf(*requested->state), time, time}, 0, nullptr, notices);
  } else if (!TryMachine(state.parent, notices)) {
    // The state's `then` is considered only when nothing in its `on` is open.
    const GraphTransition* transition = Choose(state.on);
    if (!transition) transition = Choose(state.then);
    if (transition) Take(*transition, state.parent, notices);
    taken = transition != nullptr;
  }
  // Runs in every update, not just on entry, so these flags are spent for as long as the newest
  // state or a machine around it lists them.
  for (const GraphState* holder = Newest().state; holder; holder = holder->parent) {
    for (const std::string& flag : holder->clears) _parameters->Spend(flag);
  }
  return taken;
}

bool AnimatorLayer::IsOpen(const GraphTransition& transition) const {
  if (!_parameters->Hold(transition.when)) return false;
  if (!transition.at) return true;
  // A loop has its chance once in each pass.
  const Playing& playing = Newest();
  // With `at` 0.9, going from 1.85 to 1.95 raises the floor from 0 to 1 and opens it; going on to
  // 2.05 does not. The test against `at` itself is still needed: with `at` 2.5, going from 0.4 to
  // 0.6 also raises the floor, from -3 to -2. A state that does not loop stays open once `at` is
  // reached.
  const bool passed = std::floor(playing.time - *transition.at) > std::floor(playing.before - *transition.at);
  return playing.time >= *transition.at && (passed || !InfoOf(playing).loop);
}

const GraphTransition* AnimatorLayer::Choose(std::span<const GraphTransition> transitions) {
  const auto found = std::ranges::find_if(transitions, [this](const auto& transition) { return IsOpen(transition); });
  if (found == transitions.end()) return nullptr;
  // Spends what the condition used at once, so call this only when the result will be followed.
  _parameters->Spend(found->when);
  return &*found;
}

// The outermost machine's transitions come first.
bool AnimatorLayer::TryMachine(const GraphState* machine, Notices& notices) {
  if (!machine) return false;
  if (TryMachine(machine->parent, notices)) return true;
  for (const GraphTransition& transition : machine->on) {
    if (!IsOpen(transition)) continue;
    // A flag that stays set would otherwise restart its state in every update.
    if (transition.to && Newest().state->IsInside(*transition.to) && !_parameters->WouldSpend(transition.when))
      continue;
    _parameters->Spend(transition.when);
    Take(transition, machine, notices);
    return true;
  }
  return false;
}

void AnimatorLayer::Take(const GraphTransition& transition, const GraphState* machine, Notices& notices) {
  const GraphState* target = transition.to;
  const GraphState* exited = nullptr;
  // No target means leaving the machine. Its `then` decides where to go, and may in turn leave the
  // machine above; if none of its transitions is open, the machine is entered again. The fade
  // stays that of the first transition.
  for (; !target; machine = machine->parent) {
    exited = machine;
    const GraphTransition* onward = Choose(machine->then);
    target = onward ? onward->to : machine;
  }
  Start({&EntryOf(*target)}, transition.fade, exited, notices);
}

const GraphState& AnimatorLayer::EntryOf(const GraphState& target) {
  if (!target.IsMachine()) return target;  // NOLINT(bugprone-return-const-ref-from-parameter): the graph owns it
  // Descends until it reaches a state that can play. The first open entry wins, or else the first
  // child; an entry must have a target.
  const GraphTransition* entry = Choose(target.entry);
  return EntryOf(entry ? *entry->to : *target.children.front());
}

// `exited` is the outermost machine that was left by its exit, even if only to be entered again.
void AnimatorLayer::Start(const Playing& playing, float fade, const GraphState* exited, Notices& notices) {
  // A fade still under way is cut short, so there are never more than two states at once.
  FinishFade(notices);
  // With a fade, the old state's exit is announced when the fade ends, although its machines'
  // exits are announced now.
  if (fade <= 0) Announce(_current, false, notices);
  for (const GraphState* machine = _current.state->parent; machine; machine = machine->parent) {
    // Stops at the first machine that also holds the new state, unless it lies within the one left
    // by its exit, which must hear of that even when it is entered again.
    if (playing.state->IsInside(*machine) && !(exited && machine->IsInside(*exited))) break;
    for (const auto& behaviour : machine->behaviours) {
      notices.emplace_back(
          [&behaviour, machine](Animator& animator) { behaviour->OnMachineExit(animator, StringHash(machine->path)); });
    }
  }
  Announce(playing, true, notices);
  // `_next` is set only for a positive fade, so Faded never divides by zero.
  if (fade > 0) {
    _next = playing;
  } else {
    _current = playing;
  }
  _fade = fade;
  _faded = 0;
}

void AnimatorLayer::FinishFade(Notices& notices) {
  if (!_next) return;
  Announce(_current, false, notices);
  _current = *std::exchange(_next, std::nullopt);
}

void AnimatorLayer::Announce(const Playing& playing, bool entering, Notices& notices) const {
  const auto step = entering ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
  // Machines hear of the states inside them too, from the innermost outward. The info is taken
  // now, not when the notice runs.
  for (const GraphState* holder = playing.state; holder; holder = holder->parent) {
    for (const auto& behaviour : holder->behaviours) {
      notices.emplace_back([&behaviour, step, info = InfoOf(playing), layer = _index](Animator& animator) {
        std::invoke(step, behaviour, animator, info, layer);
      });
    }
  }
}

void AnimatorLayer::Advance(float seconds, Notices& notices) {
  Advance(_current, seconds, _next.has_value(), notices);
  if (!_next) return;
  Advance(*_next, seconds, false, notices);
  // The seconds already include the animator's speed, so at speed 2 a fade takes half its time.
  _faded += seconds;
  if (_faded >= _fade) FinishFade(notices);
}

void AnimatorLayer::Advance(Playing& playing, float seconds, bool leaving, Notices& notices) {
  const GraphState& state = *playing.state;
  const AnimatorStateInfo info = InfoOf(playing);
  const float speed = state.speedParameter.empty() ? state.speed : _parameters->Get(state.speedParameter);
  // Negative speeds count as zero, so time never runs backwards. At speed 2, 0.5 s in a state of 4
  // s adds 0.25.
  playing.before = std::exchange(playing.time, playing.time + std::max(seconds * speed, 0.f) / Lasting(info.length));
  // A loop that is fading out goes on moving but fires no more events; a state that does not loop
  // still fires its last ones.
  if (leaving && info.loop) return;

  // In a blend, only the strongest clip is heard.
  const auto share = [&](const GraphState::Motion& motion) { return state.Weight(motion, *_parameters); };
  // Needs at least one motion; of equal weights, the first is taken.
  const AnimationClip& clip = std::ranges::max_element(state.motions, {}, share)->clip;
  Calls due;
  // Back to seconds by this clip's own length, which may differ from the blended one used above.
  clip.CollectCalls(playing.before * Lasting(clip.Length()), playing.time * Lasting(clip.Length()), due);
  for (Call& call : due) notices.emplace_back([call = std::move(call)](Animator&) { call.Invoke(); });
}

}  // namespace engine
