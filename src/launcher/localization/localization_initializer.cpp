/*
 * Maps the device's locale to a column of the localization table in two steps: SystemLanguage
 * gives a general language name, and ColumnFor adapts it to the table's column names. OnCreate
 * then selects that column, or English when the table lacks it. It does so without raising
 * ChangeLanguage, so texts already fetched would not follow.
 */
#include "launcher/localization/localization_initializer.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type.h"
#include "launcher/localization/localization.h"

namespace Tovalinka {
namespace {

struct Locale {
  // From a name such as "pt_BR.UTF-8".
  static Locale Read(std::string name) {
    name = name.substr(0, name.find_first_of(".@"));
    // "pt_BR.UTF-8" has become "pt_BR" and splits into "pt" and "BR". A bare "en" has no mark and
    // gives an empty country.
    const size_t mark = name.find_first_of("_-");
    return {name.substr(0, mark), mark == std::string::npos ? "" : name.substr(mark + 1)};
  }
  bool operator==(const Locale&) const = default;

  std::string language;
  std::string country;
};

std::string SystemLanguage(const Locale& locale) {
  static const std::map<std::string_view, std::string_view> kNames = {
      {"ar", "Arabic"},  {"be", "Belarusian"}, {"cs", "Czech"},   {"de", "German"},     {"en", "English"},
      {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
      {"nl", "Dutch"},   {"pl", "Polish"},     {"ru", "Russian"}, {"pt", "Portuguese"}, {"sv", "Swedish"},
      {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"zh", "Chinese"}};
  // The regional forms of Chinese come before the map, which looks at the language alone and would
  // call them all "Chinese".
  if (locale == Locale{"zh", "TW"} || locale == Locale{"zh", "HK"}) return "ChineseTraditional";
  if (locale == Locale{"zh", "CN"}) return "ChineseSimplified";
  const auto found = kNames.find(locale.language);
  return found == kNames.end() ? "Unknown" : std::string(found->second);
}

// Names without a rule pass through, "Unknown" included, and OnCreate turns those that are no
// column into English. Hindi, Malay and Filipino are recognised by locale because kNames lacks
// them.
std::string ColumnFor(const std::string& name, const Locale& locale) {
  if (name == "Unknown" && locale == Locale{"hi", "IN"}) return "Hindi";
  if (name == "Unknown" && locale == Locale{"ms", "MY"}) return "Malay";
  if (locale == Locale{"fil", "PH"}) return "Filipino";
  if (name == "Chinese" || name == "ChineseSimplified") return "Chinese (Simplified)";
  // "pt_BR" keeps "Portuguese", while "pt_PT" or a bare "pt" gets English.
  if (name == "Portuguese" && locale.country != "BR") return Localization::kEnglish;
  return name;
}

}  // namespace

// The menu picks its panel by the language, in its own creation step.
void LocalizationInitializer::Describe(Type<LocalizationInitializer>& type) { type.Order(-50); }

void LocalizationInitializer::OnCreate() {
  const Locale locale = Locale::Read(CurrentDevice().locale);
  const std::string name = SystemLanguage(locale);
  LogInfo("Current system language is {}", name);
  LogInfo("Country: {}", locale.country);
  LogInfo("Language: {}", locale.language);

  const std::string column = ColumnFor(name, locale);
  // knownLanguages also loads the table if need be. The test matters because language() would keep
  // a name that is no column.
  Localization::language(std::ranges::count(Localization::knownLanguages(), column) ? column : Localization::kEnglish);
}

}  // namespace Tovalinka
