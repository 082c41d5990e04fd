// The score notation (docs/content/sound.md). Time is counted in bars; bad notation throws ContentError.
#pragma once

#include <vector>

#include "engine/core/value.h"

namespace bake {

struct Note {
  float start = 0;
  float length = 0;
  int key = 0;  // 60 is middle C
  int velocity = 0;
};

// A line of words, each with its place: "c5 - e5 (f5 g5) | ...".
class Line {
 public:
  struct Word {
    std::string text;
    float start = 0;
    float length = 0;
  };

  Line() = default;
  explicit Line(const engine::Value& text);

  int Bars() const { return _bars; }
  // Repeats the line over that many bars. Its chord-driven words follow `chords`.
  std::vector<Note> Play(int bars, const Line& chords) const;

 private:
  void AddBar(std::string_view bar);
  std::vector<int> Keys(const std::string& word, float time, const Line& chords) const;

  engine::Value _source;
  std::vector<Word> _words;  // rests included
  int _bars = 0;
};

}  // namespace bake
