/*
 * Steps the times of the enabled clip states and poses nodes by them. The clips are bound to one
 * shared pose, either by the type's check or by a call of States that finds none yet. Update moves
 * the times, samples, retires ended clips and only then makes the calls that came due.
 */
#include "engine/animation/clip_player.h"

#include "engine/core/log.h"
#include "engine/core/type.h"

namespace engine {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Field("clips", &ClipPlayer::_clips)
      .Field("playOnEnable", &ClipPlayer::playOnEnable)
      .Method("PlayClip", &ClipPlayer::Play)
      .Method("StopClip", &ClipPlayer::Stop)
      .Check(&ClipPlayer::Bind);
}

void ClipPlayer::Bind(Reader& reader) {
  for (const auto& [name, description] : _clips.value->Members()) {
    _states.push_back({AnimationClip(name, description, _pose, reader)});
  }
}

std::span<ClipState> ClipPlayer::States() {
  if (_states.empty()) {
    Reader reader = _clips.ReaderAt(GetNode());
    Bind(reader);
  }
  return _states;
}

ClipState* ClipPlayer::Find(std::string_view clip) {
  for (ClipState& state : States()) {
    if (state.clip.Name() == clip) return &state;
  }
  return nullptr;
}

void ClipPlayer::OnEnable() {
  Animated::OnEnable();
  if (!playOnEnable || States().empty()) return;
  // Play keeps the time of the clip it starts, so Stop comes first to begin at 0.
  Stop();
  Play();
}

void ClipPlayer::Play(std::string_view clip) {
  // The call of States() binds the clips before _states is read directly.
  ClipState* wanted = clip.empty() && !States().empty() ? &_states.front() : Find(clip);
  if (!wanted) return LogError("{} has no clip \"{}\"", Label(), clip);
  for (ClipState& state : _states) {
    state.enabled = &state == wanted;
    if (!state.enabled) state.time = 0;
  }
}

void ClipPlayer::Stop() {
  for (ClipState& state : _states) {
    state.enabled = false;
    state.time = 0;
  }
}

bool ClipPlayer::IsPlaying() const { return IsEnabled() && std::ranges::any_of(_states, &ClipState::enabled); }

void ClipPlayer::Sample() {
  _pose.Begin(true);
  for (const ClipState& state : _states) {
    if (!state.enabled) continue;
    state.clip.Sample(_pose, state.time, state.weight);
    // Each state is a layer of its own, so where two drive the same property, the later one at
    // full weight covers the earlier.
    _pose.EndLayer();
  }
  _pose.Apply();
}

void ClipPlayer::Update(float seconds) {
  if (!IsPlaying()) return;
  Calls due;
  for (ClipState& state : _states) {
    if (!state.enabled) continue;
    const float before = std::exchange(state.time, state.time + seconds * state.speed);
    state.clip.CollectCalls(before, state.time, due);
  }
  // Comes before ended clips are reset and disabled, or their last pose would be missed.
  Sample();
  for (ClipState& state : _states) {
    const bool ended = state.speed < 0 ? state.time <= 0 : state.time >= state.clip.Length();
    if (!state.enabled || !ended || state.clip.IsLooping()) continue;
    state.enabled = false;
    state.time = 0;
  }
  // Comes last, because a call may start or stop clips here, and the loops above must not run
  // across that.
  Invoke(std::move(due));
}

}  // namespace engine
