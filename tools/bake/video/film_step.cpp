/*
 * Turns a drawing and a script of moving parts into a video. BakeFilms starts a job per script,
 * which pairs it with the drawing of the same name and calls Shoot unless the cache has the
 * result. Shoot checks the script, then hands the encoder a function that poses and renders a copy
 * of the drawing for a given frame, along with the encoded sound.
 */
#include "bake/video/film_step.h"

#include "bake/sound/effect.h"
#include "bake/sound/recipe.h"
#include "bake/video/theora_writer.h"
#include "engine/core/curve.h"

namespace bake {
using namespace engine;
namespace {

constexpr int kFrameRate = 30;
// The loudest sample of a film's sound after scaling, whatever it was before.
constexpr float kSoundPeak = 0.45f;

// A channel's keys are a map from seconds to values.
float Channel(const Value& track, std::string_view name, float time, float atRest) {
  std::vector<Curve::Key> keys;
  for (const auto& [at, value] : track[name].Members()) {
    keys.push_back({Value(at).LocateAt(value).AsFloat(), value.AsFloat()});
  }
  // Keys are ordered as numbers; as text, "10" would come before "2".
  std::ranges::sort(keys, {}, &Curve::Key::time);
  return keys.empty() ? atRest : Curve::Smooth(std::move(keys)).Evaluate(time);
}

// Moves the elements whose id has a track, children included, and leaves the others as they are
// drawn.
void Pose(const Drawing& drawing, Element& element, const Value& tracks, float seconds) {
  for (Element& child : element.children) Pose(drawing, child, tracks, seconds);
  const Value* track = tracks.Find(element.Get("id"));
  if (!track) return;
  // With a delay of 2, the channels at second 3 are read at their own second 1.
  const auto at = [&, time = seconds - NumberOr(*track, "delay", 0)](std::string_view channel, float atRest) {
    return Channel(*track, channel, time, atRest);
  };
  const Vec2 pivot = drawing.Point(element, "data-pivot", drawing.ViewBox().Center());
  const float scale = std::max(at("scale", 1), 1e-3f);  // the rasteriser refuses a flat transform
  // The rightmost step applies first: the pivot goes to the origin, the element is scaled and
  // turned there, then put back with its offset. With a pivot of (50, 40), x 10 and y 5, the pivot
  // lands on (60, 35). The signs of y and rotate are turned because SVG's y axis points down,
  // while a script's points up.
  element.Set("transform", fmt::format("translate({} {}) rotate({}) scale({}) translate({} {})", pivot.x + at("x", 0),
                                       pivot.y - at("y", 0), -at("rotate", 0), scale, -pivot.x, -pivot.y));
  element.Set("opacity", fmt::format("{}", at("alpha", 1)));
}

Bytes SoundTrack(const Value& recipe, float seconds) {
  if (recipe.IsNull()) return {};
  Wave wave = PlayEffect(ResolveEffect(recipe, [](const std::string&) { return nullptr; }));
  wave.EndBy(seconds, 0.3f);
  // This must come before the division by the peak, which is zero for a silent wave.
  if (wave.IsSilent()) throw ContentError(recipe, "the film's sound is silent");
  wave.Scale(kSoundPeak / wave.Peak());
  return wave.EncodeVorbis();
}

Bytes Shoot(const Drawing& drawing, const Value& script) {
  ExpectKeys(script, {"seconds", "sound", "tracks"});
  // Pose passes over ids it does not meet, so a misspelt one would go unnoticed without this
  // check.
  for (const auto& [id, track] : script["tracks"].Members()) {
    if (!drawing.root.FindId(id)) throw ContentError(track, "the film's drawing has no \"" + id + "\"");
    ExpectKeys(track, {"x", "y", "rotate", "scale", "alpha", "delay"});
  }
  const float seconds = PositiveOr(script, "seconds", 0);
  // Halving, cutting off the fraction and doubling makes both sides even, as EncodeTheora
  // requires: a height of 721 becomes 720.
  const IVec2 size = IVec2(drawing.ViewBox().Size() * drawing.Scale() / 2.f) * 2;
  const auto picture = [&](int frame) {
    // Pose changes the elements, so each frame starts from a fresh copy.
    Drawing posed = drawing;
    Pose(drawing, posed.root, script["tracks"], static_cast<float>(frame) / kFrameRate);
    return posed.Render(drawing.ViewBox(), size);
  };
  // A part of a frame at the end gets a whole one: 2.01 seconds make 61 frames.
  const int frames = static_cast<int>(std::ceil(seconds * kFrameRate));
  return EncodeTheora(size, kFrameRate, frames, picture, SoundTrack(script["sound"], seconds));
}

}  // namespace

void BakeFilms(PackageBake& bake) {
  for (const SourceFile& file : bake.sources.OfKind("film.yaml")) {
    // The file is captured by value, since the job may run after the loop has moved on.
    bake.Run(file.label, [&bake, file] {
      const SourceFile* art = bake.sources.Find(file.name, "film.svg");
      if (!art) throw ContentError("there is no " + file.name + ".film.svg");
      const Value script = bake.documents.Expand(file);
      // The key covers the name, the drawing and the expanded script, but not the constants or
      // code above; a change in those has to change the key's text as well.
      bake.AddCached(Key("film 1").Add(file.name).Add(bake.art.Fingerprint(*art)).AddValue(script),
                     [&] { return Entries{{file.name + ".ogv", Shoot(bake.art.Open(*art), script)}}; });
    });
  }
}

}  // namespace bake
