/*
 * Runs the particle systems, clips, animators and nested effects below a node as one effect.
 * Playing collects the parts, starts them and remembers a pool. CheckEnd waits until no part holds
 * it up, then marks the effect as ended, returns the node to that pool and raises FinishedPlaying.
 * Stop halts the parts and goes through the same check, so there is a single way to end.
 */
#include "foundation/engine_support/template_fx.h"

#include <ranges>

#include "engine/core/type.h"

namespace Vyx::Engine {

namespace {

template <class T>
auto Alive(const std::vector<Ref<T>>& parts) {
  // The view is lazy and refers to the vector, which must therefore outlive it and not be changed
  // during the loop.
  return std::views::filter(parts, [](const Ref<T>& part) { return static_cast<bool>(part); });
}

template <class T>
void FillIfEmpty(std::vector<Ref<T>>& parts, const Node& root) {
  // A filled list is kept, so parts added later are missed until a rescan clears it. A list that
  // found nothing is searched for again at each play.
  if (parts.empty()) parts = root.GetAllInChildren<T>(true);
}

}  // namespace

void TemplateFX::Describe(Type<TemplateFX>& type) {
  type.Field("_animatorState", &TemplateFX::_animatorState).Field("_autostart", &TemplateFX::_autostart);
}

void TemplateFX::OnStart() {
  // An effect that its maker has already started must not forget its pool.
  if (_autostart && !_isPlaying) Play();
}

void TemplateFX::Play(bool rescan, const Pool& poolManager) {
  GetNode().SetActive(true);
  if (rescan) {
    _cachedParticleSystems.clear();
    _cachedAnimations.clear();
    _cachedAnimators.clear();
    _cachedFXs.clear();
  }
  Collect();
  for (const auto& system : Alive(_cachedParticleSystems)) system->Play();
  PlayClips(1);
  for (const auto& effect : Alive(_cachedFXs)) effect->Play();
  PlayAnimators(1);
  Started(poolManager);
}

// Unlike the other form, this neither activates the node nor starts particle systems and nested
// effects. The factor must be passed as a float, since an int converts equally well to the other
// form's bool.
void TemplateFX::Play(float speedFactor, const Pool& poolManager) {
  Collect();
  PlayClips(speedFactor);
  PlayAnimators(speedFactor);
  Started(poolManager);
}

void TemplateFX::Stop(bool clear) {
  // Keeps a second Stop from reporting the end again.
  if (!_isPlaying) return;
  for (const auto& system : Alive(_cachedParticleSystems)) {
    system->Stop();
    if (clear) system->Clear();
  }
  for (const auto& animator : Alive(_cachedAnimators)) animator->SetEnabled(false);
  for (const auto& animation : Alive(_cachedAnimations)) {
    animation->Stop();
    animation->SetEnabled(false);
  }
  for (const auto& effect : Alive(_cachedFXs)) effect->Stop(clear);
  // Ends the effect now only if nothing is playing any more. A particle system that still reports
  // playing leaves _isPlaying true.
  CheckEnd();
}

std::vector<Ref<Component>> TemplateFX::PlayingObjects() const {
  std::vector<Ref<Component>> playing;
  for (const auto& animation : Alive(_cachedAnimations)) {
    if (animation->IsPlaying()) playing.emplace_back(animation);
  }
  for (const auto& system : Alive(_cachedParticleSystems)) {
    if (system->IsPlaying()) playing.emplace_back(system);
  }
  for (const auto& animator : Alive(_cachedAnimators)) {
    // Goes by time alone: a state at 0.99 is still playing, one at 1 is not.
    if (animator->CurrentState().normalizedTime < 1) playing.emplace_back(animator);
  }
  return playing;
}

void TemplateFX::Collect() {
  FillIfEmpty(_cachedParticleSystems, GetNode());
  FillIfEmpty(_cachedAnimations, GetNode());
  FillIfEmpty(_cachedFXs, GetNode());
  FillIfEmpty(_cachedAnimators, GetNode());
}

void TemplateFX::PlayClips(float speedFactor) {
  for (const auto& animation : Alive(_cachedAnimations)) {
    // Scales the present speed, so a factor of 1 changes nothing, and two plays with a factor of 2
    // take a speed of 1 to 4.
    for (ClipState& state : animation->States()) state.speed *= speedFactor;
    animation->SetEnabled(true);
    animation->Play();
  }
}

void TemplateFX::PlayAnimators(float speedFactor) {
  for (const auto& animator : Alive(_cachedAnimators)) {
    animator->SetEnabled(true);
    animator->speed *= speedFactor;
    // Without a configured state, the current one is restarted. A hash of 0 stands for no state,
    // and then nothing is played.
    const int32_t state = _animatorState.empty() ? animator->CurrentState().fullPathHash : StringHash(_animatorState);
    if (state != 0) animator->Play(state, 0, 0.f);
    // Taken at once, or the end check would see the end of the previous play.
    animator->Update(0);
  }
}

// Each play replaces the remembered pool, even with an empty one, so the latest caller decides
// where the node goes.
void TemplateFX::Started(const Pool& poolManager) {
  _isPlaying = true;
  _poolManager = poolManager;
}

void TemplateFX::CheckEnd() {
  // A stopped animator is disabled with its time standing at, say, 0.4, so PlayingObjects still
  // lists it; it must not hold up the end. Other parts count whether enabled or not.
  const auto holdsUp = [](const Ref<Component>& part) { return !part.As<Animator>() || part->IsEnabled(); };
  if (!_isPlaying || std::ranges::any_of(PlayingObjects(), holdsUp)) return;
  // Cleared before the calls below, so that a Stop made from within them returns at once.
  _isPlaying = false;
  // The pool is forgotten before the push, so the node is given back only once for each play.
  if (_poolManager && _poolManager->IsObjectRegistered(GetNode())) std::exchange(_poolManager, {})->Push(GetNode());
  FinishedPlaying.Raise(*this);
}

}  // namespace Vyx::Engine
