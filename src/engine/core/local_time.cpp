/*
 * Shifts the platform's clock by the zone offset in force at that moment, and splits or formats
 * the result.
 */
#include "engine/core/local_time.h"

#include "engine/core/runtime.h"

namespace engine {

using namespace std::chrono;

LocalTime LocalNow() {
  const auto now = CurrentPlatform().Now();
  const std::time_t utc = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&utc, &local);
  return LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

std::tm CalendarOf(LocalTime time) {
  // Rounds down, so that 1 ms before 1970 falls in second -1 and not in second 0.
  const std::time_t count = floor<seconds>(time.time_since_epoch()).count();
  std::tm calendar{};
  gmtime_r(&count, &calendar);  // the zone is already in the count
  return calendar;
}

std::string FormatTime(LocalTime time, const char* format) {
  const std::tm calendar = CalendarOf(time);
  char text[128];
  // strftime gives 0 when the text does not fit the buffer, and the result is then empty.
  return {text, std::strftime(text, sizeof text, format, &calendar)};
}

}  // namespace engine
