// Spoken lines, in Russian and English, through festival (docs/content/sound.md).
#pragma once

#include <span>

#include "bake/sound/wave.h"
#include "engine/core/value.h"

namespace bake {

class SpokenLine {
 public:
  // Throws ContentError for what the voice could not read.
  SpokenLine(std::string language, const engine::Value& line);

  // One process says them all, since loading a voice takes longer than a line does. They share their language.
  static std::vector<Wave> Say(std::span<const SpokenLine> lines);

  // The texts as the voice gets them.
  const std::vector<std::string>& Pieces() const { return _pieces; }

 private:
  Wave Join(std::vector<Wave> pieces) const;

  std::string _language;
  std::vector<std::string> _pieces;
  float _speed;
  float _pitch;
  float _every;
};

}  // namespace bake
