/*
 * Move starts long linear tweens for the sky's offset and the angle of the sun and moon, plus a
 * short one for the fog's colour. The sky's offset is the clock: its fractional part picks the fog
 * colour and decides between day and night. The sky's tween checks for that change at each update
 * and tells the music. Stop freezes everything where it is, and the next Move goes on from there.
 */
#include "maths/world/moving_sky.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "maths/audio/music_controller.h"

namespace Vyx::Arithmetic {

namespace {

// One turning outlasts any ride.
constexpr float kDays = 60;
// At a speed of 1 the 60 days take 3600 seconds, so a day and a night last a minute.
constexpr float kSeconds = 3600;

}  // namespace

void MovingSky::Describe(Type<MovingSky>& type) {
  type.Field("_sky", &MovingSky::_sky)
      .Field("_sunMoon", &MovingSky::_sunMoon)
      .Field("_fog", &MovingSky::_fog)
      .Field("_speed", &MovingSky::_speed)
      .Field("_FogOverTimeGradientTexture", &MovingSky::_FogOverTimeGradientTexture)
      .Field("_FogsDelayToChangePerRound", &MovingSky::_FogsDelayToChangePerRound)
      .Field("_nightStart", &MovingSky::_nightStart)
      .Field("_dayStart", &MovingSky::_dayStart)
      .Field("_skyAndSunMoonStartPosition", &MovingSky::_skyAndSunMoonStartPosition)
      .Inject("MusicController", &MovingSky::MusicController);
}

void MovingSky::Move() {
  if (std::exchange(_moving, true)) return;
  MoveSky();
  MoveFog();
  MoveSunMoon();
}

void MovingSky::Stop() {
  KillTweens(*this);
  // The fog's tween is started on the fog and not on this object, so the call above doesn't reach
  // it.
  KillTweens(*_fog);
  _moving = false;
}

void MovingSky::SetSkyAndSunMoonPosition() const {
  SetOffset(_skyAndSunMoonStartPosition);
  // One unit of offset is a full turn, so the default start of 0.1 puts the node at 36 degrees.
  _sunMoon->SetLocalAngle(_skyAndSunMoonStartPosition * 360);
}

void MovingSky::CheckForDayNightChange() {
  const float position = Position();
  // Night is the middle stretch, from 0.35 up to 0.65 by default. As the position falls, night
  // begins once it drops below 0.65 and day returns below 0.35.
  const bool isDay = position < _nightStart || position >= _dayStart;
  // The exchange lets the music change only when the answer flips, not at every update.
  if (std::exchange(_isDay, isDay) != isDay) MusicController->ChangeDayNightTheme(isDay);
}

void MovingSky::MoveSky() {
  // Whole days are dropped but the sign stays: -2.3 becomes -0.3, which Position still reads as
  // 0.7.
  const float from = std::fmod(Offset(), 1.f);
  SetOffset(from);
  TweenValue(
      *this, [from] { return from; }, [this](float offset) { SetOffset(offset); }, from - kDays, kSeconds / _speed)
      .With(Ease::Linear)
      .OnUpdate([this] { CheckForDayNightChange(); });
}

void MovingSky::MoveFog() const {
  const int width = _FogOverTimeGradientTexture->Width();
  // A position of 0.5 in a texture 256 wide gives column 128. The cap matters when a tiny negative
  // offset rounds to a position of 1, which would land one past the last column.
  const int column = std::min(static_cast<int>(Position() * static_cast<float>(width)), width - 1);
  const Color color = _FogOverTimeGradientTexture->Read({column, 0, 1, 1}).At(0, 0).ToColor();
  LogInfo("Offset position: {}    Color: RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", column, color.r, color.g, color.b,
          color.a);
  // The colour is read once for each Move, so the fog heads for the shade of the moment the ride
  // began.
  TweenField(*_fog, _fog->color, color, _FogsDelayToChangePerRound);
}

void MovingSky::MoveSunMoon() const {
  const float from = _sunMoon->LocalAngle();
  // Same span in days and same duration as the sky's tween, which keeps the two in step.
  TweenValue(
      *this, [from] { return from; }, [this](float angle) { _sunMoon->SetLocalAngle(angle); }, from - kDays * 360,
      kSeconds / _speed)
      .With(Ease::Linear);
}

float MovingSky::Offset() const { return _sky->OwnMaterial().GetNumber(kOffset); }

void MovingSky::SetOffset(float offset) const { _sky->OwnMaterial().SetNumber(kOffset, offset); }

float MovingSky::Position() const { return glm::fract(Offset()); }

}  // namespace Vyx::Arithmetic
