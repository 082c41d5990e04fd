// The hint for a part held long: its slot pulses until the part is dropped.
#pragma once

#include "engine/core/curve.h"
#include "engine/core/task.h"
#include "words/word_model/word_part_acceptor.h"

namespace Vyx::Puzzle {

class WordPartHand : public Component {
 public:
  static void Describe(Type<WordPartHand>& type);

  void StartHint(const WordPartAcceptor& slot);
  void Stop();

 private:
  Task<> ShowHint() const;

  float _waitTime = 0;
  Curve _curve;
  float _scale = 1.5f;
  float _scaleChangeTime = 0;
  int _pulseCount = 3;
  float _waitBeforePuls = 2;
  Ref<Node> _visual;
  ScopedTask _seq;
};

}  // namespace Vyx::Puzzle
