/*
 * Plays a playlist's clips in order, keeping a current song, a prepared follower and any songs
 * that are fading out. Play replaces the current song and PrepareNext lines up what comes after
 * it, so a change to the queue or the current song has to be followed by PrepareNext. OnUpdate
 * moves the cross-fades, writes the volumes to the voices and promotes the follower when the
 * current song is over.
 */
#include "engine/audio/playlist_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/core/waits.h"

namespace engine {

void PlaylistController::Describe(Type<PlaylistController>& type) {
  type.Field("playlist", &PlaylistController::_playlist)
      .Field("playOnStart", &PlaylistController::_playOnStart)
      .Field("volume", &PlaylistController::_volume)
      .Main("playlist")
      .Method("StartPlaylist", &PlaylistController::StartPlaylist);
}

void PlaylistController::StartPlaylist(std::string_view name) {
  auto playlist = TryLoad<Playlist>(name);
  if (!playlist) return LogWarning("There is no playlist \"{}\"", name);
  // A cross-fade time set on the controller outranks the playlist's own, and lasts until a
  // different playlist is started.
  if (std::exchange(_playlist, playlist) != playlist) _crossFade.reset();
  Restart();
}

void PlaylistController::Restart() {
  if (!_playlist) return;
  _queue.clear();
  Play(0);
}

void PlaylistController::PlayClip(std::string_view name) {
  if (const auto index = IndexOf(name)) Play(*index);
}

void PlaylistController::QueueClip(std::string_view name) {
  const auto index = IndexOf(name);
  if (!index) return;
  if (!IsPlaying()) return Play(*index);
  _queue.push_back(*index);
  PrepareNext();
}

void PlaylistController::ClearQueue() {
  _queue.clear();
  // The follower may be a clip from the queue. Preparing again returns to the playlist's order and
  // gives a looping clip its loop back.
  if (IsPlaying()) PrepareNext();
}

void PlaylistController::Stop() {
  _queue.clear();
  DropNext();
  // With no current voice OnUpdate returns early, so a song stopped here does not raise songEnded.
  if (const auto voice = std::exchange(_current, {}).voice) voice->Stop();
  for (const Song& song : std::exchange(_fadingOut, {})) song.voice->Stop();
}

void PlaylistController::SetVolume(float volume) {
  // A running fade would overwrite the new volume in its next step.
  _fade.Cancel();
  _volume = volume;
}

void PlaylistController::FadeTo(float volume, float seconds, std::function<void()> finished) {
  _fade.Cancel();
  _fade = Start(*this, Fade(volume, seconds, std::move(finished)));
}

void PlaylistController::OnStart() {
  if (_playOnStart && !IsPlaying()) Restart();
}

void PlaylistController::OnUpdate() {
  const float seconds = Use<Clock>().unscaledDelta;
  // The share of a fade that this frame covers: 0.1 s of a 2 s fade is 0.05. Without a fade time
  // the whole change happens at once.
  const auto change = [&](const Song& song) { return song.fadeTime > 0 ? seconds / song.fadeTime : 1.f; };
  // Two different tunes add up by power, so roots keep a cross-fade evenly loud.
  const auto apply = [&](const Song& song) { song.voice->volume = _volume * std::sqrt(song.level); };

  for (Song& song : _fadingOut) {
    song.level = std::max(0.f, song.level - change(song));
    apply(song);
    if (song.level == 0) song.voice->Stop();
  }
  std::erase_if(_fadingOut, [](const Song& song) { return !song.voice->IsPlaying(); });
  if (!_current.voice) return;
  _current.level = std::min(1.f, _current.level + change(_current));
  apply(_current);
  if (_next.voice) apply(_next);
  if (IsPlaying()) return;

  // The follower needs no start here, since the mixer lets it begin once the voice before it is
  // over.
  const Song ended = std::exchange(_current, std::exchange(_next, {}));
  // A queued clip stays at the front while it is only prepared, and leaves the queue once its turn
  // comes.
  if (!_queue.empty()) _queue.pop_front();
  if (IsPlaying()) {
    PrepareNext();
  } else {
    Stop();
  }
  // Raised last, so a handler that asks for another clip finds the songs and the queue settled.
  songEnded.Raise(ended.voice->name);
}

std::optional<size_t> PlaylistController::IndexOf(std::string_view clip) const {
  for (size_t i = 0; _playlist && i < _playlist->clips.size(); ++i) {
    if (_playlist->clips[i]->Name() == clip) return i;
  }
  LogWarning("The playlist \"{}\" has no clip \"{}\"", PlaylistName(), clip);
  return std::nullopt;
}

void PlaylistController::Play(size_t index) {
  DropNext();
  // Asked for twice in one frame, a clip starts once.
  const bool justBegun =
      IsPlaying() && _current.voice->clip == _playlist->clips[index] && _current.voice->Position() == 0;
  if (!justBegun) {
    // With nothing playing there is nothing to fade from, and the clip starts at full level.
    const float fadeTime = IsPlaying() ? _crossFade.value_or(_playlist->crossFade) : 0;
    if (fadeTime > 0) {
      // The old song keeps its level, so one that had only reached 0.4 fades down from there.
      _fadingOut.emplace_back(_current).fadeTime = fadeTime;
    } else if (_current.voice) {
      _current.voice->Stop();
    }
    _current = Begin(index, fadeTime > 0 ? 0 : 1, nullptr);
    _current.fadeTime = fadeTime;
  }
  // Set even if the clip had just begun: it may stand in the list more than once, and its place
  // decides what follows.
  _current.index = index;
  PrepareNext();
}

PlaylistController::Song PlaylistController::Begin(size_t index, float level, std::shared_ptr<Voice> after) const {
  auto voice = std::make_shared<Voice>();
  voice->clip = _playlist->clips[index];
  voice->name = voice->clip->Name();
  voice->bus = Bus::Music;
  voice->volume = _volume * level;
  voice->loops = voice->clip->Loops();
  voice->after = std::move(after);
  return {Use<Mixer>().Start(std::move(voice)), index, level};
}

void PlaylistController::PrepareNext() {
  DropNext();
  // Anything queued takes the loop off the current song, which then ends after this pass and makes
  // way.
  _current.voice->loops = _queue.empty() && _current.voice->clip->Loops();
  const size_t index = _queue.empty() ? _current.index + 1 : _queue.front();
  // After the last clip there is no follower: with three clips, index 3 is out of range and the
  // music ends.
  if (!_current.voice->loops && index < _playlist->clips.size()) _next = Begin(index, 1, _current.voice);
}

void PlaylistController::DropNext() {
  if (const auto voice = std::exchange(_next, {}).voice) voice->Stop();
}

Task<> PlaylistController::Fade(float volume, float seconds, std::function<void()> finished) {
  const float from = _volume;
  for (float elapsed = 0; elapsed < seconds; elapsed += Use<Clock>().unscaledDelta) {
    _volume = std::lerp(from, volume, elapsed / seconds);
    co_await NextFrame();
  }
  // The loop stops short of the target: 1 s in frames of 0.4 s sets the volume at 0, 0.4 and 0.8.
  // With no duration the loop is skipped and this line does it all.
  _volume = volume;
  if (finished) finished();
}

}  // namespace engine
