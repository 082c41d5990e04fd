// Plays clips and skeleton animations by a state machine that content writes (docs/content/animation.md).
// Nothing happens inside a setter or Play: transitions are taken at the next update. Deactivating its node puts it back
// in its default state and clears its parameters; disabling the component only pauses it.
#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animator_layer.h"
#include "engine/animation/written.h"

namespace engine {

class Animator : public Animated {
 public:
  static void Describe(Type<Animator>& type);

  // Parameters need no declaring, and one that no transition reads is harmless.
  void SetBool(std::string_view name, bool value) { _parameters.Set(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value) { _parameters.Set(name, value); }
  void SetInteger(std::string_view name, int value) { _parameters.Set(name, static_cast<float>(value)); }
  // Stays set until a transition uses it.
  void SetTrigger(std::string_view name) { _parameters.Set(name, 1, true); }
  void ResetTrigger(std::string_view name) { _parameters.Set(name, 0); }
  bool GetBool(std::string_view name) const { return _parameters.Get(name) != 0; }
  float GetFloat(std::string_view name) const { return _parameters.Get(name); }

  // Goes to a state, given by its name or full path, or the hash of one; an unknown state is logged as an error.
  // Without a time, a state that is playing already goes on.
  void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = {});
  void Play(int32_t stateHash, int layer = 0, std::optional<float> normalizedTime = {});
  void Restart(std::string_view state) { Play(state, 0, 0); }
  bool HasState(std::string_view state, int layer = 0) { return Layer(layer).Root().Find(StringHash(state)); }

  int LayerCount() { return static_cast<int>(Layers().size()); }
  // Throws std::out_of_range. Layer 0 is "Base Layer".
  AnimatorLayer& Layer(int layer) { return Layers().at(layer); }
  AnimatorStateInfo CurrentState(int layer = 0) { return Layer(layer).CurrentState(); }
  AnimatorStateInfo NextState(int layer = 0) { return Layer(layer).NextState(); }
  bool IsInTransition(int layer = 0) { return Layer(layer).IsInTransition(); }

  // This animator's own behaviours of a type, in the order written.
  template <class T>
  std::vector<Ref<T>> Behaviours() {
    std::vector<Ref<T>> found;
    for (StateBehaviour* behaviour : AllBehaviours()) {
      if (T* match = dynamic_cast<T*>(behaviour)) found.emplace_back(match);
    }
    return found;
  }

  void Update(float seconds) override;

  float speed = 1;
  // While it is on, the place to which the clips carry the animator's own node stays when a state ends.
  bool rootMotion = false;

 protected:
  void OnCreate() override { Layers(); }
  void OnDisable() override;

 private:
  std::vector<AnimatorLayer>& Layers();
  void Bind(Reader& reader);
  std::vector<StateBehaviour*> AllBehaviours();
  void Pose();

  Written _states, _on, _entry, _behaviours, _extraLayers;
  float _fade = 0;
  bool _keep = false;

  AnimatorParameters _parameters;
  NodePose _pose;
  std::vector<AnimatorLayer> _layers;
  std::vector<AnimatorClipInfo> _clips;  // kept for its memory
};

}  // namespace engine
