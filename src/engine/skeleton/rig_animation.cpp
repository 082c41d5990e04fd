/*
 * Reads an animation's keys into curves and blends their values into a pose. Reading turns part
 * names into indices and channel names into member pointers, so Mix needs no lookups by name. Bone
 * values are added up by weight, while slot choices switch outright.
 */
#include "engine/skeleton/rig_animation.h"

#include <map>

#include <fmt/format.h>

#include "engine/animation/keys.h"
#include "engine/skeleton/rig.h"

namespace engine {

RigAnimation::RigAnimation(std::string name, const Value& description, const Rig& rig) : name(std::move(name)) {
  // The timing comes first because both kinds of track hand it to their key readers.
  timing.Read(description);
  for (const auto& [part, channels] : description.Members()) {
    if (ClipTiming::IsOwnKey(part)) continue;
    for (const auto& [channel, keys] : channels.Members()) {
      channel == "attachment" ? ReadSlotTrack(part, keys, rig) : ReadBoneTrack(part, channel, keys, rig);
    }
  }
}

void RigAnimation::ReadBoneTrack(const std::string& bone, const std::string& channel, const Value& keys,
                                 const Rig& rig) {
  static const std::map<std::string, float BonePose::*> kChannels{
      {"x", &BonePose::x},         {"y", &BonePose::y},           {"rotate", &BonePose::rotate},
      {"scale", &BonePose::scale}, {"scaleX", &BonePose::scaleX}, {"scaleY", &BonePose::scaleY},
      {"alpha", &BonePose::alpha}};
  const auto index = rig.FindBone(bone);
  if (!index) throw ContentError(keys, fmt::format(R"("{}" has no bone "{}")", rig.name, bone));
  if (!kChannels.contains(channel)) throw ContentError(keys, fmt::format("there is no channel \"{}\"", channel));

  const auto member = kChannels.at(channel);
  // The last argument is the channel's rest value, such as 0 for "rotate" and 1 for "scale".
  Curve curve = ReadSmoothKeys(keys, timing, BonePose().*member);
  // Positions are keyed in design units: with 100 per unit, a key of 50 becomes 0.5. The slopes
  // are divided as well, or the curve between keys would no longer fit its values.
  if (member == &BonePose::x || member == &BonePose::y) {
    for (auto& [time, value, inSlope, outSlope] : curve.keys) {
      for (float* number : {&value, &inSlope, &outSlope}) *number /= rig.designPerUnit;
    }
  }
  _boneTracks.push_back({*index, member, std::move(curve)});
}

void RigAnimation::ReadSlotTrack(const std::string& slot, const Value& keys, const Rig& rig) {
  const auto index = rig.FindSwitchedSlot(slot);
  if (!index) throw ContentError(keys, fmt::format(R"("{}" has no slot "{}")", rig.name, slot));
  // A choice's index travels as a float so that the same Curve type can hold it; kNothing is
  // stored as -1.
  const auto choice = [&](const Value& key) {
    const auto found = rig.slots[*index].FindChoice(key.AsText());
    if (!found) throw ContentError(key, fmt::format(R"("{}" has no attachment "{}")", slot, key.AsText()));
    return static_cast<float>(*found);
  };
  _slotTracks.push_back({*index, ReadSteppedKeys(keys, timing, choice)});
}

// Measuring from `below` makes the order of the bone blends irrelevant. From 10, one animation at
// 20 with weight 0.25 adds 2.5 and another at 40 with weight 0.75 adds 22.5, giving 35, their
// weighted mean.
void RigAnimation::Mix(RigPose& pose, const RigPose& below, double seconds, bool loop, float weight) const {
  const float time = timing.KeyTime(seconds, loop);
  for (const auto& [bone, channel, curve] : _boneTracks) {
    pose.bones[bone].*channel += (curve.Evaluate(time) - below.bones[bone].*channel) * weight;
  }
  // Pictures cannot be blended, so an animation needs at least half the weight to set them. At
  // exactly half each, the later call wins.
  if (weight < 0.5f) return;
  for (const auto& [slot, choices] : _slotTracks) {
    // Before its first key a track leaves the slot as it was.
    if (time >= choices.keys.front().time) pose.shown[slot] = static_cast<int>(std::lround(choices.Evaluate(time)));
  }
}

}  // namespace engine
