// The engine log, and the guard that keeps an exception in one callback from ending the frame. Main thread only.
#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// Raised for every line. While nobody listens, lines go to standard error.
Signal<LogLevel, std::string_view>& Logged();

void Log(LogLevel level, std::string_view text);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Logs an exception that escaped a callback, at level Exception, and then raises Escaped. `where` may be null.
void LogEscaped(const Object* where, const std::exception_ptr& error);
Signal<const Object*, const std::exception_ptr&>& Escaped();

// Runs a callback on behalf of `where`, logging what it throws. Gives whether it returned.
template <class Function>
bool Guarded(const Object* where, Function&& function) {
  try {
    function();
    return true;
  } catch (...) {
    LogEscaped(where, std::current_exception());
    return false;
  }
}

}  // namespace engine
