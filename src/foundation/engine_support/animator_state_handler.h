// Turns an animator's changes of state into calls. Its owner steps it once a frame. States go by their full paths, such
// as "Base Layer.Jump"; one is entered when the transition to it starts, and left when the one from it ends.
#pragma once

#include <map>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "foundation/engine_support/animator_state.h"

namespace Vyx::Engine {

struct SpeedCurveParameters {
  std::string AnimationName;
  engine::Curve Curve;
};

class AnimationException : public std::runtime_error {
  using runtime_error::runtime_error;
};

class AnimatorStateHandler {
 public:
  // `handler["Jump"] = true` stores the flag, and sets the animator's parameter of that name.
  class Flag {
   public:
    Flag(AnimatorStateHandler& owner, std::string name) : _owner(owner), _name(std::move(name)) {}
    Flag& operator=(bool value);
    operator bool() const { return _owner._flags[_name]; }

   private:
    AnimatorStateHandler& _owner;
    std::string _name;
  };

  // With curves, even none, they set the animator's speed; a state without one stops it.
  explicit AnimatorStateHandler(Ref<engine::Animator> animator,
                                const std::optional<std::vector<SpeedCurveParameters>>& curves = {});

  Flag operator[](std::string name) { return {*this, std::move(name)}; }
  Ref<engine::Animator> Animator() const { return _animator; }

  void AddEnterHandler(const std::string& fullPath, AnimationHandler handler);
  void AddLeaveHandler(const std::string& fullPath, AnimationHandler handler);
  // Once in each pass of the state; with a negative time, at every step.
  void AddHandler(const std::string& fullPath, AnimationHandler handler, float normalizedTime);
  void AddHandlerEveryTick(const std::string& fullPath, AnimationHandler handler);
  void AddTaggedEnterHandler(std::string_view tag, AnimationHandler handler);
  void AddTaggedLeaveHandler(std::string_view tag, AnimationHandler handler);

  bool HasHandler(std::string_view fullPath, const AnimationHandler& handler) const;
  // These throw KeyNotFoundError for a state that was neither registered nor met.
  void RemoveHandler(std::string_view fullPath, const AnimationHandler& handler);
  void RemoveEnterHandler(std::string_view fullPath, const AnimationHandler& handler);
  void RemoveLeaveHandler(std::string_view fullPath, const AnimationHandler& handler);

  void Update();

  // With the layer on which a state was entered.
  Signal<engine::Animator&, int> OnTransitionBegin;

 private:
  struct TaggedHandler {
    int32_t TagHash;
    AnimationHandler Handler;
  };
  using States = std::vector<AnimatorState*>;

  static void FireTagged(std::vector<TaggedHandler> handlers, const AnimatorState& state);
  AnimatorState& Registered(const std::string& fullPath);
  AnimatorState& Known(std::string_view fullPath);
  AnimatorState* Refresh(const AnimatorStateInfo& info);
  States ActiveStates(int layer);
  void UpdateLayer(int layer);

  Ref<engine::Animator> _animator;
  std::map<int32_t, AnimatorState> _states;
  std::map<std::string, bool> _flags;
  std::vector<TaggedHandler> _taggedEnterHandlers;
  std::vector<TaggedHandler> _taggedLeaveHandlers;
  std::map<int, States> _lastStates;
  bool _updateSpeedFromCurves;
};

}  // namespace Vyx::Engine
