/*
 * Parses JSON and reads single values out of it, accepting several spellings of each type. Null
 * stands for what is absent: MemberOf gives it for an unknown key, and the readers turn it into
 * nothing, 0 or false, so the calls can be chained without tests in between.
 */
#include "promotion/common/json.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "promotion/common/text.h"

namespace Promotion {

Json ParseJson(std::string_view text) {
  // Copying a value recurses, so endless nesting would overflow the stack.
  constexpr int kMaxDepth = 32;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::invalid_argument("the text is nested too deeply");
    return true;
  });
}

std::optional<std::string> TextOf(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_structured()) throw std::invalid_argument("expected a single value");
  // A string is taken out directly because dump would put quotes around it.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

int IntegerOf(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_number()) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested before the
    // cast, as casting a double that does not fit is undefined.
    const double rounded = std::nearbyint(value.get<double>());
    if (std::abs(rounded) <= std::numeric_limits<int>::max()) return static_cast<int>(rounded);
  } else if (const auto parsed = ParseInteger(TextOf(value).value_or(""))) {
    return *parsed;
  }
  throw std::invalid_argument("expected a 32-bit integer");
}

bool FlagOf(const Json& value) {
  if (value.is_number()) return value.get<double>() != 0;
  const std::string text = LowerCase(TextOf(value).value_or("false"));
  if (text != "true" && text != "false") throw std::invalid_argument("expected true or false");
  return text == "true";
}

const Json& MemberOf(const Json& object, std::string_view key) {
  // Static, because the function returns a reference that has to outlive the call.
  static const Json kNull;
  if (!object.is_object()) throw std::invalid_argument("expected an object");
  for (auto member = object.begin(); member != object.end(); ++member) {
    // Only the member's key is lowered, so `key` has to be passed in lower case. The first match
    // wins.
    if (LowerCase(member.key()) == key) return *member;
  }
  return kNull;
}

}  // namespace Promotion
