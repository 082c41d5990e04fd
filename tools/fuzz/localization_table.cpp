// The localization table's copy in the data folder, and the other forms that its reader knows.
#include "engine/storage/files.h"
#include "fuzz/fuzz.h"
#include "launcher/localization/byte_reader.h"
#include "launcher/localization/localization.h"

void Fuzz(const engine::Bytes& input) {
  using namespace Tovalinka;
  ByteReader(input).ReadDictionary();
  engine::WriteFile(Localization::PathToPersistentFile(), input);
  for (const std::string& language : std::vector(Localization::knownLanguages())) {
    Localization::SetLanguage(language);
    Localization::Get("KEY");
  }
  Localization::SetLanguage(Localization::kRussian);
  Localization::Get("KEY");
}
