// Plays all the particles, clips and animators below its node as one effect, and goes back to its pool at the end.
#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "foundation/engine_support/object_pool/pool_manager.h"

namespace Vyx::Engine {

// Started and stopped with the rest, but never waited for.
class IControlableFX {
 public:
  virtual ~IControlableFX() = default;
  virtual bool IsPlaying() const = 0;
  virtual void Play() = 0;
  virtual void Stop(bool clear = false) = 0;
};

class TemplateFX : public Component {
 public:
  using Pool = Ref<ObjectPool::IPoolManager>;

  static void Describe(Type<TemplateFX>& type);

  void Play(const Pool& poolManager = {}) { Play(false, poolManager); }
  void Play(bool rescan, const Pool& poolManager = {});
  // Only the clips and animators. The factor multiplies their present speeds.
  void Play(float speedFactor, const Pool& poolManager = {});
  void Stop(bool clear);
  bool IsPlaying() const { return _isPlaying; }
  std::vector<Ref<Component>> PlayingObjects() const;

  Signal<TemplateFX&> FinishedPlaying;

 protected:
  void OnStart() override;
  void OnUpdate() override { CheckEnd(); }

 private:
  void Collect();
  // Particles, clips, controllable effects, animators: the order in which the parts start.
  void PlayClips(float speedFactor);
  void PlayAnimators(float speedFactor);
  void Started(const Pool& poolManager);
  void CheckEnd();

  std::string _animatorState;  // empty for the state that each animator is in
  bool _autostart = false;
  bool _isPlaying = false;
  std::vector<Ref<ParticleSystem>> _cachedParticleSystems;
  std::vector<Ref<ClipPlayer>> _cachedAnimations;
  std::vector<Ref<Animator>> _cachedAnimators;
  std::vector<Ref<IControlableFX>> _cachedFXs;
  Pool _poolManager;
};

}  // namespace Vyx::Engine
