// Checks that give the checked value back, so that they can wrap an expression; and an assertion that names its place.
#pragma once

#include <source_location>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "foundation/generic/maybe.h"

namespace Vyx::Generic {
namespace ArgumentCheck {

template <Maybe Source, std::derived_from<std::exception> Error>
Source CheckNull(Source source, const Error& exceptionToThrow) {
  if (!source) throw exceptionToThrow;
  return source;
}

template <Maybe Source, std::invocable MakeError>
Source CheckNull(Source source, MakeError exceptionSource) {
  if (!source) throw exceptionSource();
  return source;
}

// Logs instead of throwing.
template <Maybe Source>
Source CheckNull(Source source, std::string_view logString, const engine::Ref<engine::Object>& objectToHighlight = {}) {
  if (source) return source;
  if (objectToHighlight) {
    engine::LogError("{} ({})", logString, objectToHighlight->Label());
  } else {
    engine::LogError("{}", logString);
  }
  return source;
}

// What `complaint` makes of a bad value is thrown when it is an exception, and logged when it is a text.
template <class T, class Condition, class Complaint>
T Check(T source, Condition checkCondition, Complaint complaint) {
  if (checkCondition(source)) return source;
  if constexpr (std::derived_from<decltype(complaint(source)), std::exception>) {
    throw complaint(source);
  } else {
    engine::LogError("{}", complaint(source));
    return source;
  }
}

}  // namespace ArgumentCheck

namespace Assert {

inline void Is(bool condition, std::string_view message = {},
               std::source_location caller = std::source_location::current()) {
  if (condition) return;
  throw std::runtime_error(
      fmt::format("ASSERT{}{} (at {}:{})", message.empty() ? "" : " : ", message, caller.file_name(), caller.line()));
}

}  // namespace Assert
}  // namespace Vyx::Generic
