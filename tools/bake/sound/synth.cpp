/*
 * Computes a mono wave sample by sample from one layer of a recipe. Synthesize picks a tone, a
 * noise or a cry as the source and gives it, for each sample, the progress through the sound and
 * the frequency of that moment. The result is multiplied by the volume curve, by short ramps at
 * both ends and by the flutter. Sources carry phase, filter and random state from one sample to
 * the next, so they must be called once per sample and in order.
 */
#include "bake/sound/synth.h"

#include <array>
#include <map>
#include <numbers>

#include "bake/sound/recipe.h"
#include "engine/core/random.h"

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kStep = 1.f / Wave::kRate;
// Well under half the sample rate, 22050 Hz, where the tangent in BandPass would run off to
// infinity and harmonics would fold back as false tones.
constexpr float kHighest = 12000;

// What a source is given for each sample.
struct Moment {
  float progress;
  float hertz;
};
using Source = std::function<float(Moment)>;

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  float operator()(float input, float hertz, float sharpness) {
    const float g = std::tan(kTurn / 2 * std::min(hertz, kHighest) * kStep);
    // Solves for the new band value with the filter's feedback already in it, which is what keeps
    // it stable. The two state updates below need this value, and `_low` must still be the old one
    // here.
    const float band = (_band + g * (input - _low)) / (1 + g * (g + 1 / sharpness));
    _band = 2 * band - _band;
    _low += 2 * g * band;
    // The division brings the gain at the centre to 1, so a sharper filter is narrower but not
    // louder there.
    return band / sharpness;
  }

 private:
  // Memory of the signal so far, so one filter can serve one signal and one stage.
  float _band = 0;
  float _low = 0;
};

Source Tone(const Value& layer) {
  return [harmonics = Numbers(layer["harmonics"], {1}), phase = 0.f](Moment now) mutable {
    // The phase is summed up step by step and not computed from the time, so a gliding pitch makes
    // no jumps. Wrapping at 1 goes unheard, as the harmonics are whole multiples.
    phase = std::fmod(phase + now.hertz * kStep, 1.f);
    float sample = 0;
    for (float number = 1; const float strength : harmonics) {
      // At 5000 Hz the first two harmonics sound, and the third, at 15000, is left out.
      if (number * now.hertz < kHighest) sample += strength * std::sin(kTurn * phase * number);
      ++number;
    }
    return sample;
  };
}

// With `grains`, so many crackles a second in place of a steady hiss.
Source Noise(const Value& layer, engine::Random& random) {
  return [&random, sharpness = PositiveOr(layer, "sharp", 1.5f), grains = NumberOr(layer, "grains", 0), level = 1.f,
          filters = std::array<BandPass, 2>()](Moment now) mutable {
    // The chance per sample is the number of grains over the sample rate. After a hit the level
    // falls by 0.7% a sample, so it halves in about 2 ms. It starts at 1, so the sound opens with
    // a crackle.
    if (grains > 0) level = random.Fraction() < grains * kStep ? random.Range(0.3f, 1.f) : level * 0.993f;
    float sample = random.Range(-1.f, 1.f) * level;
    // Two filters in a row give steeper sides than one.
    for (BandPass& filter : filters) sample = filter(sample, now.hertz, sharpness);
    return sample;
  };
}

// A buzz, roughened pulse by pulse and mixed with breath, through the three resonances of a changing vowel.
class Cry {
 public:
  Cry(const Value& layer, engine::Random& random)
      : _random(random), _breath(NumberOr(layer, "breath", 0.05f)), _rough(NumberOr(layer, "rough", 0.05f)) {
    static const std::map<char, std::array<float, 3>> kVowels{{'a', {800, 1250, 2700}}, {'e', {560, 1850, 2600}},
                                                              {'i', {320, 2350, 3100}}, {'o', {500, 880, 2600}},
                                                              {'u', {330, 750, 2400}},  {'m', {250, 1000, 2200}}};
    const float size = PositiveOr(layer, "size", 1);
    for (const char letter : layer.At("mouth").AsText()) {
      if (!kVowels.contains(letter)) throw ContentError(layer["mouth"], "a mouth is made of the letters aeioum");
      // Each letter adds one point to each of the three resonance curves: "ao" takes the first
      // from 800 to 500 Hz. A size of 2 halves them all, as a larger throat would.
      for (size_t i = 0; i < _formants.size(); ++i) _formants[i].push_back(kVowels.at(letter)[i] / size);
    }
    if (_formants[0].empty()) throw ContentError(layer, "the mouth is empty");
  }

  float operator()(Moment now) {
    const float step = now.hertz * _jitter * kStep;
    _phase += step;
    // Pitch and strength are drawn anew where a pulse ends, so they hold still within it. With a
    // roughness of 0.05 the pitch strays by up to 1.5% and the strength drops by up to 5%.
    if (_phase >= 1) {
      _phase -= 1;
      _jitter = 1 + _rough * _random.Range(-0.3f, 0.3f);
      _strength = 1 - _rough * _random.Fraction();
    }
    // A sawtooth with its drop rounded off, which would alias otherwise.
    const float nearDrop = std::max(0.f, 1 - std::min(_phase, 1 - _phase) / step);
    // The correction reaches one step to either side of the drop. Right at it, the values 1 and -1
    // both become 0.
    const float buzz = 2 * _phase - 1 + std::copysign(nearDrop * nearDrop, 0.5f - _phase);
    // The breath noise fades to half over each pulse, so it pulses along with the voice.
    const float source = std::lerp(buzz, _random.Range(-2.f, 2.f) * (1 - _phase / 2), _breath) * _strength;

    constexpr float kStrengths[] = {1, 0.7f, 0.3f};
    float sample = 0;
    for (size_t i = 0; i < _filters.size(); ++i) {
      sample += kStrengths[i] * _filters[i](source, Along(_formants[i], now.progress), 4.f + 2 * static_cast<float>(i));
    }
    return sample;
  }

 private:
  engine::Random& _random;
  float _breath;
  float _rough;
  std::array<std::vector<float>, 3> _formants;
  std::array<BandPass, 3> _filters;
  float _phase = 0;
  float _jitter = 1;
  float _strength = 1;
};

std::vector<float> Shape(const Value& shape, const char* otherwise) {
  static const std::map<std::string, std::vector<float>> kShapes{
      {"pluck", {1, 0.55f, 0.3f, 0.16f, 0.08f, 0.04f, 0.015f, 0}},
      {"swell", {0, 0.25f, 0.8f, 1, 0.6f, 0.2f, 0}},
      {"call", {0, 0.9f, 1, 1, 1, 0.95f, 0.85f, 0.7f, 0.4f, 0}},
      {"bark", {0.3f, 1, 0.9f, 0.6f, 0.3f, 0.1f, 0}}};
  if (shape.IsList()) return Numbers(shape, {1});
  const auto found = kShapes.find(shape.IsNull() ? otherwise : shape.AsText());
  if (found == kShapes.end()) throw ContentError(shape, "unknown shape \"" + shape.AsText() + "\"");
  return found->second;
}

// A [rate, depth] pair, as a wave between -depth and depth.
std::function<float(float)> Wobble(const Value& pair) {
  // Without a pair the depth is 0, and the wobble does nothing.
  const std::vector<float> numbers = Numbers(pair, {0, 0});
  if (numbers.size() != 2) throw ContentError(pair, "expected [times a second, depth]");
  return [rate = numbers[0], depth = numbers[1]](float time) { return depth * std::sin(kTurn * rate * time); };
}

}  // namespace

Wave Synthesize(const Value& layer) {
  ExpectKeys(layer, {"tone", "noise", "cry", "seconds", "shape", "vibrato", "flutter", "harmonics", "sharp", "grains",
                     "mouth", "size", "breath", "rough"});
  const std::string kind = layer.Find("cry") ? "cry" : layer.Find("noise") ? "noise" : "tone";
  std::vector<float> octaves = Numbers(layer.At(kind), {0});
  for (float& pitch : octaves) {
    if (pitch < 1 || pitch > kHighest) throw ContentError(layer, "a pitch is out of hearing");
    // The curve runs in octaves, as the ear hears: halfway between 200 and 800 Hz lies 400, not
    // 500. The lower bound above keeps the logarithm finite.
    pitch = std::log2(pitch);
  }

  // The fixed seed gives the same samples on every bake. It must be declared before the source,
  // which may hold a reference to it.
  engine::Random random(1);
  const Source source = kind == "cry" ? Cry(layer, random) : kind == "noise" ? Noise(layer, random) : Tone(layer);
  const std::vector<float> shape = Shape(layer["shape"], kind == "cry" ? "call" : "pluck");
  const auto vibrato = Wobble(layer["vibrato"]);
  const auto flutter = Wobble(layer["flutter"]);
  const float seconds = PositiveOr(layer, "seconds", 0.1f);

  Wave wave;
  wave.samples.resize(static_cast<size_t>(seconds * Wave::kRate));
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    const float time = static_cast<float>(i) * kStep;
    const float progress = time / seconds;
    // The depth of the vibrato is in semitones, a twelfth of an octave each.
    const float hertz = std::exp2(Along(octaves, progress) + vibrato(time) / 12);
    const float edges = std::min({1.f, time / 0.002f, (seconds - time) / 0.005f});  // or they would click
    // Flutter of depth 0.5 moves the volume between 0.5 and 1.5; the floor at 0 keeps a depth
    // above 1 from turning the wave upside down.
    wave.samples[i] = source({progress, hertz}) * Along(shape, progress) * edges * std::max(0.f, 1 + flutter(time));
  }
  return wave;
}

}  // namespace bake
