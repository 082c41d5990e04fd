/*
 * Lays the phrases of `form` end to end, plays each part across them and mixes the parts in
 * stereo. The constructor sets where each phrase begins from the length of its chords, and all
 * note times pass through SecondsAt, so the parts share tempo and swing. A Score keeps pointers
 * into the description, which must outlive it.
 */
#include "bake/sound/score.h"

#include <algorithm>

#include "bake/sound/instrument.h"
#include "bake/sound/recipe.h"

namespace bake {
using engine::Value;
namespace {

constexpr float kPartLoudness = -24;

class Score {
 public:
  explicit Score(const Value& score)
      : _beats(PositiveOr(score, "beats", 4)),
        _beatSeconds(60 / PositiveOr(score, "tempo", 120)),
        _swing(NumberOr(score, "swing", 0)) {
    for (const Value& name : Each(score.At("form"))) {
      const Value& lines = score.At("phrases").At(name.AsText());
      const Line chords(lines.At("chords"));
      // The exchange hands the phrase the old total and adds its bars: phrases of 4 and 8 bars
      // begin at bars 0 and 4.
      _form.push_back({&lines, chords, std::exchange(_bars, _bars + chords.Bars())});
    }
  }

  float Seconds() const { return SecondsAt(static_cast<float>(_bars)); }

  Wave Play(const Value& part) const {
    ExpectKeys(part, {"on", "play", "in", "octave", "hold", "volume", "pan"});
    const std::vector<float> places = Numbers(part["in"]);
    const int shift = static_cast<int>(NumberOr(part, "octave", 0)) * 12;
    const float hold = PositiveOr(part, "hold", 0.92f);

    std::vector<Note> notes;
    for (float place = 1; const Phrase& phrase : _form) {
      // `place` counts phrases from 1 and has to advance for skipped ones too, so its increment
      // stands before the &&. Without `in` the part plays everywhere.
      if (std::ranges::count(places, place++) == 0 && !places.empty()) continue;
      // `play` either names a line, which each phrase may write differently, or is the notation
      // itself.
      const Value* named = phrase.lines->Find(part.At("play").AsText());
      for (Note note : Line(named ? *named : part["play"]).Play(phrase.chords.Bars(), phrase.chords)) {
        const float bar = static_cast<float>(phrase.firstBar) + note.start;
        note.start = SecondsAt(bar);
        // Both ends are converted separately, because under swing equal fractions of a bar last
        // unequal times.
        note.length = (SecondsAt(bar + note.length) - note.start) * hold;
        note.key += shift;
        notes.push_back(note);
      }
    }
    Wave wave = PlayInstrument(part.At("on"), notes, NumberOr(part, "pan", 0));
    // Parts are brought to one loudness first, so `volume` in the mix sets their balance.
    wave.SetLoudness(kPartLoudness);
    return wave;
  }

 private:
  struct Phrase {
    const Value* lines;
    Line chords;
    int firstBar;
  };

  // Swing puts off the middle of each beat.
  float SecondsAt(float bar) const {
    const float beat = bar * _beats;
    const float whole = std::floor(beat);
    // With 4 beats, tempo 120 and swing 0.1, bar 0.125 is beat 0.5, which moves to 0.6 and so to
    // 0.3 seconds. Whole beats stay put.
    return (whole + Along({0, 0.5f + _swing, 1}, beat - whole)) * _beatSeconds;
  }

  float _beats;
  float _beatSeconds;
  float _swing;
  int _bars = 0;
  std::vector<Phrase> _form;
};

}  // namespace

bool ScoreLoops(const Value& score) { return !score.Find("ring"); }

Wave PlayScore(const Value& description) {
  ExpectKeys(description, {"tempo", "beats", "swing", "phrases", "form", "parts", "ring", "volume"});
  const Score score(description);
  Wave wave{.channels = 2};
  for (const Value& part : description.At("parts").Items()) wave.Mix(score.Play(part), 0, NumberOr(part, "volume", 1));
  if (ScoreLoops(description)) {
    // Uses the length of the form, not of the wave, which the instruments' ring makes longer.
    wave.WrapAt(score.Seconds());
  } else {
    const float ring = description["ring"].AsFloat();
    // Keeps the second argument at 0.1 or more, even for a ring of 0.
    wave.EndBy(score.Seconds() + ring, std::max(ring, 0.1f));
  }
  return wave;
}

}  // namespace bake
