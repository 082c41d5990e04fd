/*
 * Keeps a clock for each track, switches between animations with a fade, and announces events and
 * completed passes. Advance moves time and raises the signals; Apply then mixes the result into a
 * pose. Apply also marks what has been shown, which decides whether a later replacement fades.
 */
#include "engine/skeleton/skeleton_tracks.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Counts the passes finished by `time`. A loop of length 2 has finished two at time 5; without
// looping the count becomes 1 at the end and stays there. An animation of no length finishes once
// time is above 0.
int64_t Passes(const TrackEntry& entry, double time) {
  if (entry.loop && entry.Length() > 0) return static_cast<int64_t>(time / entry.Length());
  return time > 0 && time >= entry.Length() ? 1 : 0;
}

}  // namespace

SkeletonTracks::Entry SkeletonTracks::Make(std::string_view animation, bool loop) const {
  auto entry = std::make_shared<TrackEntry>();
  entry->animation = _rig->FindAnimation(animation);
  if (!entry->animation)
    throw std::invalid_argument(fmt::format(R"("{}" has no animation "{}")", _rig->name, animation));
  entry->loop = loop;
  entry->fade = _rig->fade;
  return entry;
}

TrackEntry& SkeletonTracks::Replace(int track, Entry entry) {
  const auto old = _tracks.find(track);
  // An entry replaced before it was ever applied was never seen, so it does not fade out. The old
  // entry must be taken before Clear erases the track.
  Entry fading = old != _tracks.end() && old->second.applied ? old->second.current : nullptr;
  Clear(track);
  return *(_tracks[track] = {std::move(entry), std::move(fading)}).current;
}

TrackEntry& SkeletonTracks::Set(int track, std::string_view animation, bool loop) {
  return Replace(track, Make(animation, loop));
}

// An entry without an animation adds nothing, so the old one fades towards the tracks below.
TrackEntry& SkeletonTracks::SetEmpty(int track, float fade) {
  TrackEntry& entry = Replace(track, std::make_shared<TrackEntry>());
  entry.fade = fade;
  return entry;
}

TrackEntry& SkeletonTracks::Queue(int track, std::string_view animation, bool loop, float delay) {
  if (!Current(track)) return Set(track, animation, loop);
  auto& queue = _tracks.at(track).queue;
  const TrackEntry& before = queue.empty() ? *Current(track) : *queue.back().entry;
  const double end = static_cast<double>(before.loop ? Passes(before, before.time) + 1 : 1) * before.Length();
  // `due` is on the clock of the entry before. For a loop of length 2 at time 5, a delay of 0
  // gives 6, the end of the current pass, and -0.5 gives 5.5. A positive delay is the time itself,
  // but 3 would already be past and becomes 5.
  const double due = std::max(delay > 0 ? delay : end + delay, before.time);
  return *queue.emplace_back(Queued{Make(animation, loop), due}).entry;
}

void SkeletonTracks::Clear(int track) {
  _tracks.erase(track);
  // A handler that clears or replaces a track thereby also silences what that track had yet to
  // announce.
  std::erase_if(_notices, [track](const Notice& notice) { return notice.track == track; });
}

TrackEntry* SkeletonTracks::Current(int track) {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : found->second.current.get();
}

void SkeletonTracks::Play(int track, const Entry& entry, double until) {
  const double from = std::exchange(entry->time, until);
  if (!entry->animation) return;
  for (const auto* event : entry->animation->timing.EventsPassed(from, until, entry->loop)) {
    _notices.push_back({track, entry, &event->call});
  }
  // One notice for each pass finished, after the events; having no call marks it as a completion.
  // Going from 1 to 5 in a loop of length 2 queues two.
  for (int64_t pass = Passes(*entry, from); pass < Passes(*entry, until); ++pass) _notices.push_back({track, entry});
}

void SkeletonTracks::Advance(float seconds) {
  for (auto& [index, track] : _tracks) {
    double time = track.current->time + seconds;
    // Time left over goes to the next entry: at 1.9 with a due time of 2, a step of 0.3 plays the
    // old one to 2 and starts the next at 0.2. A long step can pass several entries.
    for (; !track.queue.empty() && time >= track.queue.front().due; track.queue.pop_front()) {
      Play(index, track.current, track.queue.front().due);
      time -= track.queue.front().due;
      track.fading = std::exchange(track.current, track.queue.front().entry);
    }
    Play(index, track.current, time);
    // A fading entry keeps moving but announces nothing more.
    if (track.fading) track.fading->time += seconds;
  }
  // Raised only after all tracks have moved, because handlers may set or clear tracks, which would
  // upset the loop above. Each notice is removed first and holds its entry, so the entry outlives
  // such a change.
  while (!_notices.empty()) {
    const auto [track, entry, call] = std::move(_notices.front());
    _notices.pop_front();
    if (call) {
      called.Raise(*call);
    } else {
      entry->completed.Raise(*entry);
      completed.Raise(*entry);
    }
  }
}

void SkeletonTracks::Apply(RigPose& pose) {
  // With no tracks the pose is left alone, not reset to rest.
  if (_tracks.empty()) return;
  std::ranges::fill(pose.bones, BonePose());
  std::ranges::fill(pose.shown, 0);
  for (auto& [index, track] : _tracks) {
    track.applied = true;
    // This also covers a fade of 0, which would otherwise be divided by. At 0.1 of a 0.4 second
    // fade the new entry has a share of 0.25 and the old one 0.75.
    if (track.current->time >= track.current->fade) track.fading = nullptr;
    const float share = track.fading ? static_cast<float>(track.current->time) / track.current->fade : 1;
    _below = pose;
    for (const auto& [entry, weight] : {std::pair(track.fading.get(), 1 - share), {track.current.get(), share}}) {
      if (entry && entry->animation) entry->animation->Mix(pose, _below, entry->time, entry->loop, weight);
    }
  }
}

}  // namespace engine
