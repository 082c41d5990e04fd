// The localization table's copy in the data folder.
#pragma once

#include <filesystem>

#include "engine/core/bytes.h"
#include "launcher/names.h"

namespace Tovalinka {

namespace PersistentTable {

std::filesystem::path Path();
// First renews the copy from the shipped table when it is missing, damaged or of another version.
Bytes Read();
// Logs and refuses what is not a table.
void Update(ByteView bytes);

}  // namespace PersistentTable

}  // namespace Tovalinka
