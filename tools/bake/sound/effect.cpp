/*
 * Turns a recipe into one wave in two stages. ResolveEffect first replaces the names of effects
 * with their recipes. PlayEffect then makes the source from notes, synthesis or layers, for which
 * it calls itself, levels it and lays it down at each requested time. It cannot look names up, so
 * the resolving has to come first.
 */
#include "bake/sound/effect.h"

#include "bake/sound/instrument.h"
#include "bake/sound/recipe.h"
#include "bake/sound/synth.h"

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

constexpr int kDeepest = 16;
constexpr float kLayerLoudness = -20;

Value Without(const Value& map, std::initializer_list<std::string_view> keys) {
  auto members = map.Members();
  std::erase_if(members, [&](const auto& member) { return std::ranges::count(keys, member.first) > 0; });
  return Value::Map(std::move(members)).LocateAt(map);
}

Wave PlayNotes(const Value& layer) {
  ExpectKeys(layer, {"on", "play", "seconds", "ring"});
  const Line line(layer.At("play"));
  const float barSeconds = PositiveOr(layer, "seconds", 0.3f);
  const float ring = PositiveOr(layer, "ring", 0.6f);
  // The chords are empty, so words that need a chord are refused here.
  std::vector<Note> notes = line.Play(line.Bars(), {});
  for (Note& note : notes) {
    note.start *= barSeconds;
    note.length *= barSeconds;
  }
  Wave wave = PlayInstrument(layer["on"], notes).Mono();
  // Two bars of 0.3 seconds with a ring of 0.6 end at 1.2 seconds.
  wave.EndBy(barSeconds * static_cast<float>(line.Bars()) + ring, ring);
  return wave;
}

Wave PlaySource(const Value& source) {
  if (source.Find("on")) return PlayNotes(source);
  if (!source.Find("layers")) return Synthesize(source);
  ExpectKeys(source, {"layers"});
  Wave wave;
  for (const Value& layer : source["layers"].Items()) wave.Mix(PlayEffect(layer), 0, NumberOr(layer, "volume", 1));
  return wave;
}

}  // namespace

Value ResolveEffect(const Value& recipe, const std::function<const Value*(const std::string&)>& find, int depth) {
  // Names and nested layers both add to the depth, which stops a recipe that leads back to itself.
  if (depth > kDeepest) throw ContentError(recipe, "the effect is made of itself");
  if (recipe.IsText()) {
    const Value* named = find(recipe.AsText());
    if (!named) throw ContentError(recipe, "unknown effect \"" + recipe.AsText() + "\"");
    // A named effect's own volume is dropped, or PlaySource would apply it as the layer's volume.
    return Without(ResolveEffect(*named, find, depth + 1), {"volume"});
  }
  Value resolved = recipe.IsList() ? Value::Map({{"layers", recipe}}).LocateAt(recipe) : recipe;
  if (!resolved.Find("layers")) return resolved;
  Value layers = Value::List();
  for (const Value& layer : Each(resolved["layers"])) layers.Add(ResolveEffect(layer, find, depth + 1));
  resolved.Set("layers", std::move(layers));
  return resolved;
}

Wave PlayEffect(const Value& recipe) {
  Wave source = PlaySource(Without(recipe, {"at", "speed", "sox", "volume"}));
  // Levelled before the repeats are mixed, so their number does not change how loud each one is.
  // The recipe's `volume` is left to the caller.
  source.SetLoudness(kLayerLoudness);

  Wave wave;
  const std::vector<float> speeds = Numbers(recipe["speed"], {1});
  for (size_t turn = 0; const float at : Numbers(recipe["at"], {0})) {
    // Speeds are used in turn: three times with the speeds 1 and 1.2 play at 1, 1.2 and 1.
    const float speed = speeds[turn++ % speeds.size()];
    wave.Mix(speed == 1 ? source : source.Processed(fmt::format("speed {}", speed)), at);
  }
  return wave.Processed(recipe["sox"].AsText());
}

}  // namespace bake
