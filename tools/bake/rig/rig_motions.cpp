/*
 * Builds the motions of a rig from its own rig.yaml and the motion files that it uses, directly or
 * through one another. Gather calls itself for each used file, lays the results over one another
 * in the order written, and puts the file's own content on top. Shared motions pass through
 * Fitted, which drops what this rig has no bone or slot for, so one motion can serve different
 * rigs.
 */
#include "bake/rig/rig_motions.h"

namespace bake {
using namespace engine;
namespace {

// The rig's own file is at depth 0. A chain that would go past this depth is taken for a circle
// and refused, which also ends the recursion.
constexpr int kDeepestUse = 8;

// `depth` levels of maps are merged key by key; what lies deeper is replaced.
Value Overlaid(const Value& base, const Value& over, int depth) {
  if (depth == 0 || !base.IsMap() || !over.IsMap()) return over;
  Value merged = base;
  for (const auto& [key, value] : over.Members()) merged.Set(key, Overlaid(base[key], value, depth - 1));
  return merged;
}

// An attachment that the slot lacks becomes its first.
Value FittedKeys(const Value& keys, const Rig::Slot& slot) {
  if (keys.IsText()) return slot.FindChoice(keys.AsText()) ? keys : Value(slot.choices[0].name);
  Value fitted = (keys.IsList() ? Value::List() : Value::Map()).LocateAt(keys);
  if (keys.IsList()) {
    for (const Value& key : keys.Items()) fitted.Add(FittedKeys(key, slot));
  } else {
    // Keys may be one name, a list, or a map from times to names; the times are kept.
    for (const auto& [time, key] : keys.Members()) fitted.Set(time, FittedKeys(key, slot));
  }
  return fitted;
}

Value Fitted(const Value& animation, const Rig& rig) {
  Value fitted = Value::Map().LocateAt(animation);
  for (const auto& [part, channels] : animation.Members()) {
    // The animation's own settings name no part and pass unchanged.
    if (ClipTiming::IsOwnKey(part)) {
      fitted.Set(part, channels);
      continue;
    }
    Value kept = Value::Map().LocateAt(channels);
    for (const auto& [channel, keys] : channels.Members()) {
      // The channel decides where the part is looked up: an attachment needs a slot, anything else
      // a bone. One part can thus keep some channels and lose others.
      if (channel != "attachment") {
        if (rig.FindBone(part)) kept.Set(channel, keys);
      } else if (const auto slot = rig.FindSwitchedSlot(part)) {
        kept.Set(channel, FittedKeys(keys, rig.slots[*slot]));
      }
    }
    fitted.Set(part, std::move(kept));
  }
  return fitted;
}

Value Gather(const SourceFile& file, const Rig& rig, const Sources& sources, const Expander& documents, int depth) {
  const Value document = documents.Expand(file);
  Value motions = Value::Map();
  // Four levels reach from the document through animation and part to the channel. A file that
  // writes walk.leg.rotate replaces all keys of that channel but keeps a used walk.leg.scale.
  const auto add = [&](const Value& more) { motions = Overlaid(motions, more, 4); };
  for (const Value& name : document["use"].Items()) {
    const SourceFile* used = sources.Find(name.AsText(), "motion.yaml");
    if (!used) throw ContentError(name, fmt::format("there is no \"{}.motion.yaml\"", name.AsText()));
    if (depth == kDeepestUse) throw ContentError(name, fmt::format("\"{}\" uses itself", name.AsText()));
    add(Gather(*used, rig, sources, documents, depth + 1));
  }
  for (const auto& [key, value] : document.Members()) {
    if (key != "use" && key != "fade" && key != "animations") throw ContentError(value, "unexpected \"" + key + '"');
  }
  // Set after the used files, so the file's own fade replaces theirs.
  if (const Value* fade = document.Find("fade")) motions.Set("fade", *fade);
  Value animations = Value::Map();
  for (const auto& [name, animation] : document["animations"].Members()) {
    // The rig's own file is not fitted, so a wrong bone name there is passed on instead of being
    // dropped silently.
    animations.Set(name, depth > 0 ? Fitted(animation, rig) : animation);
  }
  add(Value::Map({{"animations", std::move(animations)}}));
  return motions;
}

}  // namespace

Value GatherMotions(const Rig& rig, const Sources& sources, const Expander& documents) {
  const SourceFile* file = sources.Find(rig.name, "rig.yaml");
  // A rig without a rig.yaml has no motions, which is no error.
  return file ? Gather(*file, rig, sources, documents, 0) : Value::Map();
}

}  // namespace bake
