// One state machine of an animator as it runs: its current state and, during a cross-fade, the next.
#pragma once

#include "engine/animation/graph_state.h"

namespace engine {

// A clip being played.
struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 0;  // its share of its state, times the state's share of a cross-fade
  double seconds = 0;
};

class AnimatorLayer {
 public:
  // Outside code runs only once the update is over, so it may do anything to the animator.
  using Notices = std::vector<std::function<void(Animator&)>>;

  AnimatorLayer(int index, std::unique_ptr<GraphState> root, AnimatorParameters& parameters);

  const GraphState& Root() const { return *_root; }
  bool IsInTransition() const { return _next.has_value(); }
  AnimatorStateInfo CurrentState() const { return InfoOf(_current); }
  AnimatorStateInfo NextState() const { return _next ? InfoOf(*_next) : AnimatorStateInfo(); }
  // These add to the list.
  void CurrentClips(std::vector<AnimatorClipInfo>& clips) const { ClipsOf(_current, 1 - Faded(), clips); }
  void NextClips(std::vector<AnimatorClipInfo>& clips) const;

  // Back to the default state, without notices.
  void Reset();
  // Taken at the next update. Without a time, a state that is playing already goes on.
  void Request(const GraphState& state, std::optional<float> normalizedTime);
  // Takes one transition at most, so that whoever polls sees every state, and each one's last moment.
  // Tells whether it took one.
  bool TakeTransition(Notices& notices);
  void Advance(float seconds, Notices& notices);

  float weight = 1;

 private:
  struct Playing {
    const GraphState* state = nullptr;
    double time = 0;    // normalized
    double before = 0;  // the same, one update ago
  };
  struct Requested {
    const GraphState* state;
    std::optional<float> time;
  };

  const Playing& Newest() const { return _next ? *_next : _current; }
  float Faded() const { return _next ? Clamp01(_faded / _fade) : 0; }
  AnimatorStateInfo InfoOf(const Playing& playing) const;
  void ClipsOf(const Playing& playing, float share, std::vector<AnimatorClipInfo>& clips) const;

  bool IsOpen(const GraphTransition& transition) const;
  const GraphTransition* Choose(std::span<const GraphTransition> transitions);
  bool TryMachine(const GraphState* machine, Notices& notices);
  void Take(const GraphTransition& transition, const GraphState* machine, Notices& notices);
  const GraphState& EntryOf(const GraphState& target);
  void Start(const Playing& playing, float fade, const GraphState* exited, Notices& notices);
  void FinishFade(Notices& notices);
  void Announce(const Playing& playing, bool entering, Notices& notices) const;
  void Advance(Playing& playing, float seconds, bool leaving, Notices& notices);

  int _index;
  std::unique_ptr<GraphState> _root;
  AnimatorParameters* _parameters;
  Playing _current;
  std::optional<Playing> _next;
  std::optional<Requested> _requested;
  float _fade = 0;
  float _faded = 0;
  bool _started = false;
};

}  // namespace engine
