/*
 * Builds a clip from its own description and from clips of the same name in the sources, then
 * serves it by time. The constructor borrows first and reads its own keys after, filling the
 * tracks that Sample poses and the cues that CollectCalls searches. Each cue keeps its timing
 * beside its calls, since every source may place its events differently.
 */
#include "engine/animation/animation_clip.h"

#include <fmt/format.h>

#include "engine/core/reader.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, const Value& description, NodePose& pose, Reader& reader,
                             std::span<const Ref<ClipSource>> sources, std::span<const std::string_view> otherKeys) {
  const Value& play = description.IsText() ? description : description["play"];
  _name = std::move(name);
  if (!play.IsNull()) _name = play.AsText();
  // Borrowing is tried under the plain name too, but finding nothing is an error only when `play`
  // asked for it.
  if (!Borrow(sources) && !play.IsNull()) {
    throw ContentError(play, fmt::format(R"(no rig of "{}" has an animation "{}")", reader.node->Path(), _name));
  }
  if (description.IsText()) return;

  _timing.Read(description);
  Cues& own = _cues.emplace_back(Cues{_timing});
  // One call per event in the same order, because CollectCalls finds a call by its event's index.
  for (const auto& event : _timing.events) own.calls.push_back(Call::Read(event.call, reader));

  const auto add = [&](Node& node, const std::string& channel, const Value& keys) {
    std::ranges::move(NodeTrack::Read(node, channel, keys, _timing, pose, reader), std::back_inserter(_tracks));
  };
  for (const auto& [key, value] : description.Members()) {
    if (key == "play" || ClipTiming::IsOwnKey(key) || std::ranges::count(otherKeys, key) > 0) continue;
    // A channel's name at the top level animates the reader's own node; any other key names a node
    // and holds that node's channels.
    if (NodeTrack::IsChannel(key)) {
      add(*reader.node, key, value);
    } else {
      Node& node = reader.FindNode(Value(key).LocateAt(value));
      for (const auto& [channel, keys] : value.Members()) add(node, channel, keys);
    }
  }
}

bool AnimationClip::Borrow(std::span<const Ref<ClipSource>> sources) {
  for (const auto& source : sources) {
    const ClipTiming* timing = source->FindClip(_name);
    if (!timing) continue;
    // Only a strictly longer clip replaces the timing: of 1.2 s looping and 0.8 s not looping, the
    // result is 1.2 s and looping, in either order.
    if (timing->length > _timing.length) _timing = {timing->length, timing->loop};
    // A rig is shown in many places, so its events may go unanswered.
    Reader reader(nullptr, &source.As<Component>()->GetNode());
    Cues& cues = _cues.emplace_back(Cues{*timing});
    for (const auto& event : timing->events) cues.calls.push_back(Call::Unchecked(event.call, reader));
  }
  // The clip's own cues are added after this call, so any cue here was borrowed.
  return !_cues.empty();
}

void AnimationClip::Sample(NodePose& pose, double seconds, float weight) const {
  const float time = _timing.KeyTime(seconds, _timing.loop);
  for (const NodeTrack& track : _tracks) track.Sample(pose, time, weight);
}

void AnimationClip::CollectCalls(double from, double to, Calls& due) const {
  for (const auto& [timing, calls] : _cues) {
    // A borrowed event also repeats when this clip loops but its source's does not.
    for (const auto* event : timing.EventsPassed(from, to, _timing.loop || timing.loop)) {
      due.push_back(calls[event - timing.events.data()]);
    }
  }
}

}  // namespace engine
