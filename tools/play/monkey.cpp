#include "play/monkey.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/pointers.h"
#include "play/session.h"

namespace play {
namespace {

class Toddler {
 public:
  // With a source of its own, so that its choices do not depend on how many numbers the games draw.
  explicit Toddler(Session& session) : _session(session), _random(CurrentDevice().seed * 7919 + FrameCount()) {}

  void Act() {
    const int roll = _random.Range(0, 100);
    const Vec2 point = Somewhere();
    if (roll < 50) {
      _session.Hold(point, _random.Range(0.f, 0.1f));
    } else if (roll < 78) {
      const Vec2 to = Anywhere();
      _session.Drag(point, to, _random.Range(0.02f, 0.8f));
    } else if (roll < 82) {
      _session.Hold(point, _random.Range(0.3f, 3.f));
    } else if (roll < 92) {
      Interrupted(point);
    } else if (roll < 95) {
      _session.Pinch(_random.Range(-0.6f, 0.6f));
    } else {
      roll < 98 ? _session.Back() : Pause();
    }
    _session.Wait(_random.Range(0, 10) == 0 ? _random.Range(0.f, 4.f) : _random.Range(0.f, 0.3f));
  }

 private:
  Vec2 Anywhere() { return Vec2{_random.Fraction(), _random.Fraction()} * ScreenSize(); }

  // Half the time it aims at something that answers, or small buttons would hardly ever be hit.
  Vec2 Somewhere() {
    Vec2 point = Anywhere();
    if (_random.Range(0, 2) == 0) return point;
    for (int tries = 0; tries < 20 && !Answers(point); ++tries) point = Anywhere();
    return point;
  }

  static bool Answers(Vec2 point) {
    const Ref<Node> hit = HitTest(point);
    return hit && (HasPointerHandler(*hit) || (hit->Parent() && HasPointerHandler(*hit->Parent())));
  }

  void Pause() {
    _session.SetPaused(true);
    _session.Wait(_random.Range(0.f, 5.f));
    _session.SetPaused(false);
  }

  // Something else happens in the middle of a drag.
  void Interrupted(Vec2 point) {
    _session.Press(point);
    _session.Slide(Anywhere(), 0.2f);
    const int roll = _random.Range(0, 10);
    if (roll == 0) _session.Back();
    if (roll == 1) Pause();
    _session.Press(Somewhere(), 1);
    if (roll % 2 == 0) _session.Slide(Anywhere(), 0.2f, 1);
    const int first = _random.Range(0, 2);
    _session.Release(first);
    _session.Slide(Anywhere(), 0.1f, 1 - first);
    _session.Release(1 - first);
  }

  Session& _session;
  Random _random;
};

}  // namespace

void Monkey(Session& session, float seconds) {
  Toddler toddler(session);
  session.ignoreQuit = true;
  for (const double end = GameTime() + seconds; GameTime() < end;) {
    session.SetPaused(false);
    toddler.Act();
  }
  session.ignoreQuit = false;
}

}  // namespace play
