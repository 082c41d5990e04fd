/*
 * Parses a line once into words with a start and a length, and turns them into notes whenever it
 * is played. Chords are a Line too: a word such as "B" or "3" looks up the chord sounding at its
 * own time, so the same line follows different harmonies. Times stay in bars throughout, and
 * callers convert them to seconds.
 */
#include "bake/sound/notation.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace bake {
using engine::ContentError;
using engine::Value;
namespace {

constexpr int kOctave = 12;
constexpr int kLowestBass = 38;    // d2
constexpr int kLowestVoiced = 55;  // g3: chords keep to the octave above, so that their voices move by small steps

const std::map<std::string, int, std::less<>> kDrumKeys{
    {"kick", 36},  {"rim", 37},        {"snare", 38}, {"clap", 39},   {"hat", 42},    {"tom", 45},
    {"crash", 49}, {"tambourine", 54}, {"bongo", 60}, {"conga", 63},  {"shaker", 70}, {"claves", 75},
    {"tick", 76},  {"tock", 77},       {"ting", 81},  {"sleigh", 83}, {"chimes", 84}};

const std::map<std::string, std::vector<int>, std::less<>> kChordKinds{
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"dim", {0, 3, 6}},   {"sus4", {0, 5, 7}}};

// Takes "c", "f#" or "bb" (or "C"... when `first` is 'A') from the front, and gives its semitones above C.
std::optional<int> TakePitch(std::string_view& text, char first) {
  // Indexed from the letter A, hence the 9 in front.
  constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
  if (text.empty() || text[0] < first || text[0] >= first + 7) return std::nullopt;
  const int natural = kSemitones[text[0] - first];
  text.remove_prefix(1);
  // The letter is already gone, so in "bb" the second b is a flat: 11 - 1 = 10. The result may
  // leave the octave, as "cb" gives -1, and callers have to cope with that.
  const int change = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (change != 0) text.remove_prefix(1);
  return natural + change;
}

// The second remainder handles negative differences. For a lowest key of 55 and pitch 0, -55 % 12
// is -7, which becomes 5 and gives key 60.
int AtOrAbove(int lowest, int pitch) { return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave; }

struct Chord {
  static Chord Parse(std::string_view name, const Value& where) {
    std::string_view rest = name;
    const auto root = TakePitch(rest, 'A');
    // "Am7/G" splits into root A, kind "m7" and bass G; without a slash the root is the bass as
    // well. Failures are gathered into the single check below.
    const size_t slash = rest.find('/');
    const auto kind = kChordKinds.find(rest.substr(0, slash));
    rest = slash == rest.npos ? "" : rest.substr(slash + 1);
    const auto bass = slash == rest.npos ? root : TakePitch(rest, 'A');
    if (!root || !bass || kind == kChordKinds.end() || !rest.empty()) {
      throw ContentError(where, fmt::format("\"{}\" is no chord", name));
    }
    // The fifth is the third entry of the kind, so every kind needs at least three entries in that
    // order.
    Chord chord{AtOrAbove(kLowestBass, *bass), AtOrAbove(kLowestBass, *root + kind->second[2]), {}};
    for (const int step : kind->second) chord.voices.push_back(AtOrAbove(kLowestVoiced, *root + step));
    // Folding into one octave mixes up the order: C major comes out as 60, 64, 55 and is sorted to
    // 55, 60, 64. The numbered words count from the lowest voice.
    std::ranges::sort(chord.voices);
    return chord;
  }

  int bass;
  int fifth;
  std::vector<int> voices;
};

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream{std::string(text)};
  // A separator at the very end adds no piece, but an empty piece in between is kept, and AddBar
  // refuses it as an incomplete bar.
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

}  // namespace

Line::Line(const Value& text) : _source(text) {
  for (const std::string& bar : Split(text.AsText(), '|')) AddBar(bar);
  if (_bars == 0) throw ContentError(text, "there are no notes");
}

void Line::AddBar(std::string_view bar) {
  std::vector<std::vector<std::string>> steps;
  bool grouping = false;
  std::istringstream stream{std::string(bar)};
  for (std::string word; stream >> word;) {
    // Words inside parentheses join the step that the opening one began.
    if (!grouping) steps.emplace_back();
    if (word.starts_with('(')) grouping = true;
    if (word.ends_with(')')) grouping = false;
    std::erase_if(word, [](char c) { return c == '(' || c == ')'; });
    steps.back().push_back(word);
  }
  if (steps.empty() || grouping) throw ContentError(_source, fmt::format("bar {} is incomplete", _bars + 1));

  auto time = static_cast<float>(_bars++);
  for (const auto& step : steps) {
    // Steps share the bar equally, and words share their step. In "c5 - e5 (f5 g5)" each step is
    // 1/4 of a bar, so f5 and g5 get 1/8 each.
    const float length = 1.f / static_cast<float>(steps.size() * step.size());
    for (const std::string& word : step) {
      // Lengthens the previous word, even one from the bar before, or a rest. At the very start of
      // a line there is nothing to lengthen, so "-" is stored as a word and refused when it is
      // used as a note or chord.
      if (word == "-" && !_words.empty()) {
        _words.back().length += length;
      } else {
        _words.push_back({word, time, length});
      }
      time += length;
    }
  }
}

std::vector<Note> Line::Play(int bars, const Line& chords) const {
  // A line of 2 bars fills 8 but not 3. A default Line has 0 bars, so it can serve as `chords` but
  // must not be played itself.
  if (bars % _bars != 0) throw ContentError(_source, fmt::format("{} bars do not fill {}", _bars, bars));
  std::vector<Note> notes;
  for (int bar = 0; bar < bars; bar += _bars) {
    for (const Word& word : _words) {
      if (word.text == ".") continue;
      const float start = static_cast<float>(bar) + word.start;
      // A player leans on the first beat, a little on the other strong ones, and least on what lies between.
      const auto isOn = [&](float grid) { return std::abs(std::remainder(start, grid)) < 1e-3f; };
      // The coarsest grid that fits wins, so the order of the tests matters: a start of 1.5 gives
      // 82, 1.25 gives 77 and 1.125 gives 70.
      const int velocity = isOn(1) ? 88 : isOn(0.5f) ? 82 : isOn(0.25f) || isOn(1 / 3.f) ? 77 : 70;
      for (const std::string& part : Split(word.text, '+')) {
        for (const int key : Keys(part, start, chords)) notes.push_back({start, word.length, key, velocity});
      }
    }
  }
  return notes;
}

// Tries drum names, then pitches in lower case, then chord words in upper case or digits, so "c5"
// is a note and "C" the whole chord.
std::vector<int> Line::Keys(const std::string& word, float time, const Line& chords) const {
  if (const auto drum = kDrumKeys.find(word); drum != kDrumKeys.end()) return {drum->second};
  std::string_view octave = word;
  if (const auto pitch = TakePitch(octave, 'a'); pitch && octave.size() == 1 && std::isdigit(octave[0])) {
    // "c4" gives (4 + 1) * 12 + 0 = 60.
    return {(octave[0] - '0' + 1) * kOctave + *pitch};
  }
  if (word.size() != 1 || word.find_first_not_of("BFC123456789") == 0) {
    throw ContentError(_source, fmt::format("\"{}\" is no note", word));
  }

  // Finds the last chord that starts at or before this time. The margin absorbs rounding from the
  // summed lengths, which could otherwise pick the chord before.
  const auto after = std::ranges::upper_bound(chords._words, time + 1e-3f, {}, &Word::start);
  if (after == chords._words.begin()) throw ContentError(_source, fmt::format("\"{}\" needs chords", word));
  if (std::prev(after)->text == ".") return {};
  const Chord chord = Chord::Parse(std::prev(after)->text, chords._source);
  if (word == "B") return {chord.bass};
  if (word == "F") return {chord.fifth};
  if (word == "C") return chord.voices;
  // Numbers beyond the voices go on an octave higher: with the voices 55, 60, 64, "5" gives one
  // octave and voice 1, so 72.
  const auto [octaves, voice] = std::div(word[0] - '1', static_cast<int>(chord.voices.size()));
  return {chord.voices[voice] + octaves * kOctave};
}

}  // namespace bake
