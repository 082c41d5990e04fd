/*
 * Pulses the first child of a slot in bursts, after a first wait and with a pause between them,
 * until Stop. StartHint stops the earlier hint first, so one slot at most is pulsing.
 */
#include "words/creatures/word_part_hand.h"

#include "engine/core/type.h"
#include "engine/tween/tween.h"

namespace Vyx::Puzzle {
namespace {

constexpr Vec3 kRestingScale{0.5f, 0.5f, 1};

}  // namespace

void WordPartHand::Describe(Type<WordPartHand>& type) {
  type.Field("_waitTime", &WordPartHand::_waitTime)
      .Field("_curve", &WordPartHand::_curve)
      .Field("_scale", &WordPartHand::_scale)
      .Field("_scaleChangeTime", &WordPartHand::_scaleChangeTime)
      .Field("_pulseCount", &WordPartHand::_pulseCount)
      .Field("_waitBeforePuls", &WordPartHand::_waitBeforePuls);
}

void WordPartHand::StartHint(const WordPartAcceptor& slot) {
  Stop();
  _visual = slot.GetNode().Child(0);
  _seq = Start(*this, ShowHint());
}

Task<> WordPartHand::ShowHint() const {
  co_await Seconds(_waitTime);
  while (_visual) {
    _visual->SetLocalScale(kRestingScale);
    co_await TweenScale(*_visual, {_scale, _scale, 1}, _scaleChangeTime).With(_curve).Loops(_pulseCount);
    co_await Seconds(_waitBeforePuls);
  }
}

void WordPartHand::Stop() {
  _seq.Cancel();
  // A cancel can catch the pulse at any size, so the resting scale is put back here; the exchange
  // makes a repeated Stop do nothing.
  if (const auto visual = std::exchange(_visual, nullptr)) visual->SetLocalScale(kRestingScale);
}

}  // namespace Vyx::Puzzle
