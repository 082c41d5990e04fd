#include "launcher/localization/persistent_table.h"

#include <algorithm>
#include <optional>
#include <set>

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

// The keys of a table's rows. Nothing unless its header has the English column, for every choice of language falls
// back to English.
std::optional<std::set<std::string>> KeysOf(const Bytes& bytes) {
  ByteReader reader(bytes);
  const auto* header = reader.ReadCSV();
  if (!header || header->IndexOf(Localization::kEnglish) <= 0) return std::nullopt;
  std::set<std::string> keys;
  for (const auto* row = reader.ReadCSV(); row && row->Count() > 0; row = reader.ReadCSV()) keys.insert((*row)[0]);
  return keys;
}

// A copy of the shipped version that lacks some of the shipped keys was cut short: the app wrote it whole.
bool IsUsable(const Bytes& copy, const std::optional<Bytes>& shipped) {
  const auto keys = KeysOf(copy);
  if (!keys || keys->empty()) return false;
  const auto shippedKeys = shipped ? KeysOf(*shipped) : std::nullopt;
  return !shippedKeys || std::ranges::includes(*keys, *shippedKeys);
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
  const auto copy = TryReadFile(Path());
  const auto shipped = Use<Assets>().Read("Localization");
  if (copy && version == Settings().GetInt(kVersion)) {
    if (IsUsable(*copy, shipped)) return *copy;
    LogWarning("The localization copy {} is damaged; the shipped table replaces it", Path().string());
  }
  if (shipped && Write(*shipped)) Settings().SetInt(kVersion, version);
  return shipped.value_or(copy.value_or(""));
}

void Update(ByteView bytes) {
  ByteReader reader{Bytes(bytes)};
  const auto* header = reader.ReadCSV();
  if (!header || header->Count() < 2) return LogError("Wrong CSV file");
  if (!TryReadFile(Path())) LogWarning("Old file doesn't exist");
  if (Write(bytes)) LogInfo("Successful update localization file");
}

}  // namespace Tovalinka::PersistentTable
