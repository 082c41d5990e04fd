// The atlas speaks two languages. A third one would get English writing and, mostly, Russian speech.
#pragma once

#include "atlas/names.h"
#include "launcher/localization/localization.h"

namespace Atlas {

inline constexpr const char* kEnglish = "English";
inline constexpr const char* kRussian = "Russian";

inline bool IsEnglish() { return Localization::language() == kEnglish; }
inline bool IsRussian() { return Localization::language() == kRussian; }

}  // namespace Atlas
