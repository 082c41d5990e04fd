/*
 * Blends what clips want of each property and writes the result back. A round is Begin, then the
 * Mix calls with EndLayer after each layer, then Apply; `below` holds the value under the current
 * layer, and `seen` what Apply left behind.
 */
#include "engine/animation/node_pose.h"

#include <algorithm>

namespace engine {

size_t NodePose::Add(Property property) {
  const auto known = std::ranges::find_if(_entries, [&](const Entry& entry) {
    return entry.property.owner == property.owner && entry.property.name == property.name;
  });
  if (known != _entries.end()) return known - _entries.begin();
  _entries.push_back({std::move(property)});
  return _entries.size() - 1;
}

void NodePose::Settle(const Object& owner) {
  for (Entry& entry : _entries) {
    if (entry.property.owner == &owner) entry.seen.reset();
  }
}

void NodePose::Begin(bool keep) {
  for (Entry& entry : _entries) {
    if (!entry.property.owner) continue;
    // A value that differs from what Apply left was set by someone else and becomes the new rest;
    // an empty `seen` differs from any number.
    if (const float now = entry.property.get(); now != entry.seen) entry.rest = entry.value = now;
    entry.below = entry.value = keep ? entry.value : entry.rest;
    entry.wasDriven = std::exchange(entry.driven, false);
  }
}

void NodePose::Mix(size_t index, float value, float weight) {
  Entry& entry = _entries[index];
  entry.driven = true;
  if (weight >= (entry.property.blends ? 1 : 0.5f)) {
    entry.value = entry.property.blends ? value + (entry.value - entry.below) : value;
  } else if (entry.property.blends) {
    // From 10 below, 20 at 0.25 and then 30 at 0.75 give 12.5 and 27.5, the weighted mean.
    entry.value += (value - entry.below) * weight;
  }
}

void NodePose::EndLayer() {
  for (Entry& entry : _entries) entry.below = entry.value;
}

void NodePose::Apply() {
  for (const Entry& entry : _entries) {
    // wasDriven allows one more write after the last clip lets go, which is what returns a
    // property to rest.
    if (entry.property.owner && (entry.driven || entry.wasDriven)) entry.property.set(entry.value);
  }
  // Read back, and only now: a field may round its value, and setting one angle may restate another.
  for (Entry& entry : _entries) {
    if (entry.property.owner) entry.seen = entry.property.get();
  }
}

}  // namespace engine
