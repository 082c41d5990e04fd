/*
 * Sends log lines to the Logged signal, or to standard error while it has no handlers, and reports
 * escaped exceptions through both the log and a second signal. The signals are function-local
 * statics, created on first use, so they can be reached even during static initialisation.
 */
#include "engine/core/log.h"

#define SPDLOG_COMPILED_LIB
#define SPDLOG_FMT_EXTERNAL
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

Signal<LogLevel, std::string_view>& Logged() {
  static Signal<LogLevel, std::string_view> logged;
  return logged;
}

void Log(LogLevel level, std::string_view text) {
  if (Logged().HasHandlers()) return Logged().Raise(level, text);
  static spdlog::logger terminal("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  // Indexed by LogLevel, so the two orders must match.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                                   spdlog::level::critical};
  terminal.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

void LogEscaped(const Object* where, const std::exception_ptr& error) {
  std::string text = "unknown exception";
  try {
    // Rethrowing is the way to reach the exception behind the pointer, which must not be null.
    // Types not derived from std::exception keep the default text.
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    text = exception.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the default text stands
  }
  Log(LogLevel::Exception, where ? fmt::format("{}: {}", where->Label(), text) : text);
  Escaped().Raise(where, error);
}

Signal<const Object*, const std::exception_ptr&>& Escaped() {
  static Signal<const Object*, const std::exception_ptr&> escaped;
  return escaped;
}

}  // namespace engine
