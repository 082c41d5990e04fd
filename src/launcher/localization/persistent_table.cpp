#include "launcher/localization/persistent_table.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_store.h"
#include "foundation/generic/parse.h"
#include "launcher/localization/byte_reader.h"
#include "launcher/localization/localization.h"

namespace Tovalinka::PersistentTable {
namespace {

constexpr auto kVersion = "LocalizationVersion";  // both the resource and the stored setting

int ShippedVersion() {
  if (const auto text = Use<Assets>().Read(kVersion)) return Parse::ToInt(*text);
  LogWarning("No localizationVersion asset. Setting current localization version to 0.");
  return 0;
}

// Every choice of language falls back to English, so a table without that column and a row is of no use.
bool IsUsable(const Bytes& bytes) {
  ByteReader reader(bytes);
  const auto* header = reader.ReadCSV();
  return header && header->IndexOf(Localization::kEnglish) > 0 && reader.ReadCSV();
}

bool Write(ByteView bytes) {
  try {
    WriteFile(Path(), bytes);
    return true;
  } catch (const std::filesystem::filesystem_error& error) {
    LogError("Can not create directory for persistent localization file! {}", error.what());
    return false;
  }
}

}  // namespace

std::filesystem::path Path() { return CurrentDevice().dataFolder / "Localization" / "Localization.txt"; }

Bytes Read() {
  const int version = ShippedVersion();
  Bytes copy = TryReadFile(Path()).value_or("");
  if (version == Settings().GetInt(kVersion) && IsUsable(copy)) return copy;

  const auto shipped = Use<Assets>().Read("Localization");
  if (shipped && Write(*shipped)) Settings().SetInt(kVersion, version);
  return shipped.value_or(copy);
}

void Update(ByteView bytes) {
  ByteReader reader{Bytes(bytes)};
  const auto* header = reader.ReadCSV();
  if (!header || header->Count() < 2) return LogError("Wrong CSV file");
  if (!TryReadFile(Path())) LogWarning("Old file doesn't exist");
  if (Write(bytes)) LogInfo("Successful update localization file");
}

}  // namespace Tovalinka::PersistentTable
