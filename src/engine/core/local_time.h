// The device's wall clock, in its own time zone.
#pragma once

#include <chrono>
#include <ctime>
#include <string>

namespace engine {

// Counts from midnight of 1 January 1970 on the local clock.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

LocalTime LocalNow();
std::tm CalendarOf(LocalTime time);
// `format` is that of strftime.
std::string FormatTime(LocalTime time, const char* format);

}  // namespace engine
